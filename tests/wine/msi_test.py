"""The MSI as school IT deploys it, in a fresh Wine prefix: a silent per-machine install with its
Start-menu shortcut and its entry in the installed programs; the program started from that
shortcut; a silent upgrade by a later version that replaces this one; a silent removal that leaves
the prefix's files and registry as they were before.

Usage (in a prepared Wine prefix and display, see tools/windows/wine-run.sh):
msi_test.py INSTALLER.msi STAGE_DIR PRODUCT PUBLISHER VERSION"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

import desktop

TITLE_BACKGROUND = (255, 224, 192)
TITLE_CLIENT = (378, 267)
UNINSTALL = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def wine(*args, check=True):
    result = subprocess.run(["wine", *args], capture_output=True, text=True, errors="replace")
    subprocess.run(["wineserver", "-w"], check=True)
    if check and result.returncode != 0:
        raise AssertionError(f"wine {' '.join(args)} failed ({result.returncode}): {result.stdout}{result.stderr}")
    return result


def files(prefix):
    """Every file and folder under drive_c, but the temporary and log files Wine writes as it runs."""
    root = os.path.join(prefix, "drive_c")
    found = set()
    for folder, dirs, names in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative.lower().startswith(("windows\\temp", "windows/temp", "users")) and "start menu" not in relative.lower():
            continue
        found.update(os.path.join(relative, name) for name in dirs + names)
    return found


def registry_keys(prefix):
    """The machine's and the user's registry keys as Wine stores them: {key: whether it holds values}."""
    keys = {}
    for hive in ("system.reg", "user.reg"):
        current = None
        with open(os.path.join(prefix, hive), encoding="utf-8", errors="replace") as file:
            for line in file:
                if line.startswith("["):
                    current = hive + ":" + line[1:line.index("]")]
                    keys[current] = False
                elif current and (line.startswith('"') or line.startswith("@")):
                    keys[current] = True
    return keys


def uninstall_entries(product):
    """The installed programs' entries named after the product: {key: {value: data}}."""
    listing = wine("reg", "query", UNINSTALL, "/s", check=False).stdout
    entries, current = {}, None
    for line in listing.splitlines():
        if line.startswith("HKEY_"):
            current = line.strip()
            entries[current] = {}
        elif current and line.strip():
            parts = re.split(r"\s{2,}|\t", line.strip(), maxsplit=2)
            if len(parts) == 3:
                entries[current][parts[0]] = parts[2]
    return {key: values for key, values in entries.items() if values.get("DisplayName") == product}


def start_menu_shortcut(prefix, product):
    """The shortcut in the Start menu: the common one on Windows; Wine puts it into the installing user's."""
    menus = [os.path.join(prefix, "drive_c", "ProgramData")]
    menus += glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming"))
    for menu in menus:
        path = os.path.join(menu, "Microsoft", "Windows", "Start Menu", "Programs", product + ".lnk")
        if os.path.isfile(path):
            return path
    return None


def installed_exe(prefix, product):
    return os.path.join(prefix, "drive_c", "Program Files", product, "TremoLanda.exe")


def check_installed(prefix, product, publisher, version):
    expect(os.path.isfile(installed_exe(prefix, product)), "the program is not in Program Files")
    expect(start_menu_shortcut(prefix, product) is not None, "no Start-menu shortcut")
    entries = uninstall_entries(product)
    expect(len(entries) == 1, f"{len(entries)} entries in the installed programs instead of one: {entries}")
    values = next(iter(entries.values()))
    expect(values.get("DisplayVersion") == version, f"installed version {values.get('DisplayVersion')}, not {version}")
    expect(values.get("Publisher") == publisher, f"publisher {values.get('Publisher')}, not {publisher}")
    expect(values.get("DisplayIcon", "").lower().endswith("\\tremolanda.exe,0"), f"the entry shows no icon: {values}")


def start_from_shortcut(prefix, product):
    """Starts the program as the Start menu does, sees its title window, and closes it."""
    lnk = start_menu_shortcut(prefix, product)
    program = subprocess.Popen(["wine", "start", "/wait", "/unix", lnk], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        screen = desktop.Screen()
        screen.wait_for_box(TITLE_BACKGROUND, TITLE_CLIENT)
        screen.key("F4", modifier="Alt_L")
        screen.wait_until_gone(TITLE_BACKGROUND)
        expect(program.wait(timeout=30) == 0, "the program did not end cleanly after Alt+F4")
    finally:
        if program.poll() is None:
            program.kill()


def later_version(version):
    parts = [int(part) for part in version.split(".")]
    parts[-1] += 1
    return ".".join(str(part) for part in parts)


def main(msi, stage, product, publisher, version):
    prefix = os.environ["WINEPREFIX"]
    desktop.use_virtual_desktop()
    files_before, keys_before = files(prefix), registry_keys(prefix)

    wine("msiexec", "/i", desktop.windows_path(msi), "/qn")
    check_installed(prefix, product, publisher, version)
    start_from_shortcut(prefix, product)

    # The next version, built from the same sources, replaces this one.
    newer = later_version(version)
    with tempfile.TemporaryDirectory() as scratch:
        work = shutil.copytree(stage, os.path.join(scratch, "stage"))
        newer_msi = os.path.join(scratch, "newer.msi")
        subprocess.run(["wixl", "-a", "x64", "-D", "Version=" + newer, "-o", newer_msi, "tremolanda.wxs"],
                       cwd=work, check=True)
        wine("msiexec", "/i", desktop.windows_path(newer_msi), "/qn")
        check_installed(prefix, product, publisher, newer)
        wine("msiexec", "/x", desktop.windows_path(newer_msi), "/qn")

    expect(not uninstall_entries(product), "an entry is left in the installed programs")
    # Windows Installer's own cache folder, which every Windows has, may stay; nothing in it may.
    left_files = sorted(path for path in files(prefix) - files_before if path != os.path.join("windows", "Installer"))
    expect(not left_files, f"files left behind: {left_files}")
    # Empty keys that Windows Installer makes for its own bookkeeping may stay; no key with a value.
    keys_after = registry_keys(prefix)
    left_keys = sorted(key for key in keys_after.keys() - keys_before.keys()
                       if keys_after[key] or product.lower() in key.lower())
    expect(not left_keys, f"registry keys left behind: {left_keys}")
    print("PASS: installed, started from the Start menu, upgraded and removed silently")


if __name__ == "__main__":
    main(*sys.argv[1:6])
