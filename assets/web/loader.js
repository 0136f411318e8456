// Loads the program into the page: fetches its WebAssembly with a progress message, starts it in
// the page's screen, and shows the page's own messages where it cannot run and when the run ends.
"use strict";
(function () {
    const script = document.currentScript;
    const screen = document.getElementById("screen");
    const notice = document.getElementById("notice");
    const status = document.getElementById("status");
    const progress = document.getElementById("progress");
    // The .wasm's size as built: a server that compresses it reports only the compressed length.
    const wasmBytes = Number(script.dataset.wasmBytes);

    // What the program needs of the browser, by the name the page's message gives it.
    const needs = [
        ["WebAssembly", function () {
            return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
        }],
        ["WebGL", function () {
            try {
                const canvas = document.createElement("canvas");
                return !!(canvas.getContext("webgl") || canvas.getContext("experimental-webgl"));
            } catch (error) {
                return false;
            }
        }],
    ];

    function missing() {
        return needs.filter(function (need) { return !need[1](); }).map(function (need) { return need[0]; });
    }

    // Shows the one paragraph that names what is missing; with nothing missing, the start failed.
    function showProblem(names) {
        status.hidden = true;
        progress.hidden = true;
        const problem = document.getElementById("problem");
        for (const paragraph of problem.querySelectorAll("p")) {
            paragraph.hidden = paragraph.dataset.missing !== names.join(" ");
        }
        problem.hidden = false;
    }

    function startFailed(detail) {
        console.error(detail);
        showProblem([]);
    }

    function showProgress(received) {
        const percent = Math.min(100, Math.floor((100 * received) / wasmBytes));
        progress.value = percent;
        status.textContent = "Caricamento dell'esercizio... " + percent + " %";
    }

    async function fetchWasm(url) {
        const response = await fetch(url);
        if (!response.ok) {
            throw new Error(url + ": " + response.status);
        }
        const reader = response.body.getReader();
        const chunks = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done) {
                break;
            }
            chunks.push(value);
            received += value.length;
            showProgress(received);
        }
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        return bytes;
    }

    function loadScript(url) {
        return new Promise(function (resolve, reject) {
            const element = document.createElement("script");
            element.src = url;
            element.onload = resolve;
            element.onerror = function () { reject(new Error(url + " could not be loaded")); };
            document.body.appendChild(element);
        });
    }

    function runEnded() {
        screen.remove();
        status.hidden = true;
        progress.hidden = true;
        document.getElementById("ended").hidden = false;
        notice.hidden = false;
        document.getElementById("again").focus();
    }

    async function start() {
        const [wasm] = await Promise.all([fetchWasm("tremolanda.wasm"), loadScript("tremolanda.js")]);
        status.textContent = "Avvio dell'esercizio...";
        await createQtAppInstance({
            qtContainerElements: [screen],
            qtFontDpi: 96,
            tremolandaRunEnded: runEnded,
            instantiateWasm: function (imports, done) {
                WebAssembly.instantiate(wasm, imports).then(function (result) {
                    done(result.instance, result.module);
                }, startFailed);
                return {};
            },
            print: function (text) { console.log(text); },
            printErr: function (text) { console.warn(text); },
            onAbort: startFailed,
        });
        notice.hidden = true;
        screen.classList.add("running");
        // The toolkit gives its canvas the focus while it is still hidden, where focus does not take.
        screen.querySelector("canvas").focus();
    }

    document.getElementById("again").addEventListener("click", function () { location.reload(); });
    const absent = missing();
    if (absent.length > 0) {
        showProblem(absent);
        return;
    }
    start().catch(startFailed);
})();
