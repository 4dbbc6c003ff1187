#!/bin/sh
# Runs the given test command as the user nobody when ctest runs as root:
# tests of file permissions skip for root, which no permission stops.
# Exit 77 (skipped) when not root, where those tests run as they are.
[ "$(id -u)" = 0 ] || { echo "not root: the permission tests ran in the plain run"; exit 77; }
command -v setpriv >/dev/null || { echo "setpriv (util-linux) is missing"; exit 1; }
out=$(setpriv --reuid=65534 --regid=65534 --clear-groups "$@" 2>&1)
rc=$?
echo "$out"
[ $rc -eq 0 ] || exit $rc
if echo "$out" | grep -q "SKIPPED \]"; then echo "a test skipped as nobody too"; exit 1; fi
echo "$out" | grep -q "PASSED" || { echo "no test ran"; exit 1; }
