# Sourced by the benchmarks that open a window (not run by itself): works from
# the repository's folder with a temporary folder $data, removed at the end,
# and skips the benchmark where there is no xvfb-run. $1: the benchmark's name.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v xvfb-run >/dev/null || { echo "$1: no xvfb-run, skipped"; exit 0; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
