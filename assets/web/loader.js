// Loads the program into the page: fetches its WebAssembly with a progress message, starts it in
// the page's screen, fits that screen to the page, and shows the page's own messages where it
// cannot run and when the run ends.
"use strict";
(function () {
    const script = document.currentScript;
    const screen = document.getElementById("screen");
    const notice = document.getElementById("notice");
    const status = document.getElementById("status");
    const progress = document.getElementById("progress");
    const turn = document.getElementById("turn");
    // The .wasm's size as built: a server that compresses it reports only the compressed length.
    const wasmBytes = Number(script.dataset.wasmBytes);
    const fit = pageFit();

    // Fits the shown window to the page. A window larger than the page is scaled down in proportion:
    // the toolkit is shown a screen larger than the page, at a pixel ratio smaller by the same
    // scale, and that screen is drawn scaled down to the page. A tap or a click lands on what is
    // drawn under it; and as a window opens, the screen's pixels fall one on one on the device's,
    // so its text is crisp.
    function pageFit() {
        const found = (function find(object) {
            return Object.getOwnPropertyDescriptor(object, "devicePixelRatio") || find(Object.getPrototypeOf(object));
        })(window);
        const deviceRatio = function () { return found.get.call(window); };
        // Steps of the toolkit's ratio: a sixteenth is exact in binary, and so are the sizes it makes.
        const steps = 16;
        // Below a ratio of 1 the toolkit paints its widgets in part only: there it paints at 1, and
        // the browser shrinks its screen to the device's pixels.
        const least = 1;
        let frame = null;
        let scale = 1;
        let ratio = Math.max(least, deviceRatio());
        let module = null;
        Object.defineProperty(window, "devicePixelRatio", {
            configurable: true,
            enumerable: true,
            get: function () { return ratio; },
        });

        // The longest length up to this one that is a whole number of device pixels at this ratio.
        function whole(length, at) {
            let pixels = Math.floor(length);
            while (!Number.isInteger(pixels * at)) {
                pixels -= 1;
            }
            return pixels;
        }

        // The toolkit reads the canvas's size as laid out, before the scale: whole pixels, exactly.
        function unscaledRect(canvas) {
            const scaled = Element.prototype.getBoundingClientRect.call(canvas);
            return scale < 1 ? new DOMRect(scaled.left, scaled.top, canvas.offsetWidth, canvas.offsetHeight) : scaled;
        }

        // A touch's place within the scaled screen, as the toolkit reads it (from clientX and clientY).
        function unscaleTouches(event) {
            if (scale === 1) {
                return;
            }
            const origin = Element.prototype.getBoundingClientRect.call(screen);
            for (const list of [event.touches, event.changedTouches, event.targetTouches]) {
                for (const touch of list) {
                    const x = origin.left + (touch.clientX - origin.left) / scale;
                    const y = origin.top + (touch.clientY - origin.top) / scale;
                    Object.defineProperty(touch, "clientX", { configurable: true, value: x });
                    Object.defineProperty(touch, "clientY", { configurable: true, value: y });
                }
            }
        }
        for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
            screen.addEventListener(type, unscaleTouches, true);
        }

        // The largest ratio, in steps, whose screen holds the frame in whole device pixels, and the
        // scale from it; at the least ratio, the scale that fits.
        function crisp(width, height, wanted) {
            const device = deviceRatio();
            for (ratio = Math.floor(device * wanted * steps) / steps; ratio >= least; ratio -= 1 / steps) {
                const size = [whole((width * device) / ratio, ratio), whole((height * device) / ratio, ratio)];
                if (size[0] >= frame.width && size[1] >= frame.height) {
                    return { scale: ratio / device, size: size };
                }
            }
            ratio = least;
            return null;
        }

        // A window opening is painted afresh at the ratio chosen for it. This toolkit paints a shown
        // window wrongly once its ratio changes, so a page resized, turned or zoomed under it keeps
        // the ratio, and the browser draws the screen's pixels onto the device's.
        function refit(opening) {
            const canvas = screen.querySelector("canvas");
            if (frame === null || canvas === null) {
                return;
            }
            const page = document.documentElement;
            const width = page.clientWidth;
            const height = page.clientHeight;
            const wanted = Math.min(1, width / frame.width, height / frame.height);
            if (opening) {
                ratio = Math.max(least, deviceRatio());
            }
            let fitted = opening && wanted < 1 ? crisp(width, height, wanted) : null;
            if (fitted === null && wanted < 1) {
                const size = [Math.floor(width / wanted), Math.floor(height / wanted)];
                fitted = { scale: Math.min(width / size[0], height / size[1]), size: size };
            }
            scale = fitted !== null ? fitted.scale : 1;
            screen.style.width = fitted !== null ? fitted.size[0] + "px" : "";
            screen.style.height = fitted !== null ? fitted.size[1] + "px" : "";
            screen.style.transform = fitted !== null ? "scale(" + scale + ")" : "";
            canvas.getBoundingClientRect = function () { return unscaledRect(canvas); };
            // Upright, a window drawn at less than three quarters of its size is hard to tap: turning
            // the phone makes it larger. The hint stands in the room left below the window.
            turn.hidden = !(scale < 0.75 && height > width);
            turn.hidden = turn.hidden || turn.offsetHeight > (height - frame.height * scale) / 2;
            if (module !== null) {
                module.qtResizeContainerElement(screen);
            }
        }

        // The browser's zoom changes the page's size, and often the pixel ratio alone.
        window.addEventListener("resize", function () { refit(false); });
        (function watchRatio() {
            const query = window.matchMedia("(resolution: " + deviceRatio() + "dppx)");
            query.addEventListener("change", function () { refit(false); watchRatio(); }, { once: true });
        })();

        return {
            // The program asks for room for the frame of the window it is opening.
            request: function (toolkit, frameWidth, frameHeight) {
                module = toolkit;
                frame = { width: frameWidth, height: frameHeight };
                refit(true);
            },
        };
    }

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
        turn.hidden = true;
        status.hidden = true;
        progress.hidden = true;
        document.getElementById("ended").hidden = false;
        notice.hidden = false;
        document.getElementById("again").focus();
    }

    async function start() {
        const [wasm] = await Promise.all([fetchWasm("tremolanda.wasm"), loadScript("tremolanda.js")]);
        status.textContent = "Avvio dell'esercizio...";
        // The toolkit's module is this object itself, once it is made.
        const toolkit = {
            qtContainerElements: [screen],
            qtFontDpi: 96,
            tremolandaRunEnded: runEnded,
            tremolandaFit: function (width, height) { fit.request(toolkit, width, height); },
            instantiateWasm: function (imports, done) {
                WebAssembly.instantiate(wasm, imports).then(function (result) {
                    done(result.instance, result.module);
                }, startFailed);
                return {};
            },
            print: function (text) { console.log(text); },
            printErr: function (text) { console.warn(text); },
            onAbort: startFailed,
        };
        await createQtAppInstance(toolkit);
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
