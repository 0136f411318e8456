#!/usr/bin/env python3
"""Names the failed and the skipped tests of one ctest run, from the JUnit file its test preset
writes, each skip with the reason its test gave: a test skipped by chance, because a display or
a bus did not start on a loaded machine, must not pass unseen.

Usage: test-summary.py PASS RESULTS.xml
"""
import sys
import xml.etree.ElementTree as ElementTree


def main():
    name, results = sys.argv[1], sys.argv[2]
    try:
        cases = list(ElementTree.parse(results).getroot().iter("testcase"))
    except (OSError, ElementTree.ParseError):
        print(f"{name}: no test results ({results}): the pass stopped before or outside its tests")
        return
    failed = [case.get("name") for case in cases if case.get("status") == "fail"]
    if failed:
        print(f"{name}: failing tests: {' '.join(failed)}")
    for case in cases:
        if case.get("status") == "notrun":
            output = case.findtext("system-out") or ""
            reasons = [line.strip() for line in output.splitlines() if "SKIP" in line]
            print(f"{name}: skipped {case.get('name')}: {reasons[-1] if reasons else 'no reason given'}")


if __name__ == "__main__":
    main()
