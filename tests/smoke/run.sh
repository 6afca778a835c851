#!/usr/bin/env bash
# The real-input smoke test: starts Kestrelbid, then KBSetup14, under a private Xvfb on a new
# data folder and drives it with real X mouse and key events (xdotool), window
# by window, as a user would. The steps are in steps/*.sh, run in the order of
# their names; see README.md.
#
# usage: run.sh <folder holding Kestrelbid, KBSetup14 and kb-newdata> [<output folder>]
#   KB_SMOKE_SKIP="step step..."  steps to leave out, besides those in known-failing
#   KB_SMOKE_SHOTS=1              keep a picture of each window in the output folder
#   KB_SMOKE_KEEP=1               keep the temporary folder (data folder, logs)
#   SMOKE_TIMEOUT=20              seconds any one wait may take
#   SMOKE_TOTAL_TIMEOUT=600       seconds after which no further step starts
set -uo pipefail

SMOKE_DIR=$(cd "$(dirname "$0")" && pwd)
BIN=$(cd "${1:?usage: run.sh <bin folder> [<output folder>]}" && pwd)
SMOKE_OUT=$(cd "${2:-$BIN/..}" && pwd)
source "$SMOKE_DIR/lib.sh"
SMOKE_STARTED_US=$(now_us)

for tool in Xvfb xauth xdotool python3 import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (./scripts/setup installs it)"
done
for prog in Kestrelbid KBSetup14 kb-newdata; do
    [ -x "$BIN/$prog" ] || fail "$BIN/$prog is not built"
done

# Steps that meet a fault still open: each line names a step, then why.
KNOWN_FAILING=()
while read -r name _; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] && KNOWN_FAILING+=("$name")
done <"$SMOKE_DIR/known-failing"
read -ra extra <<<"${KB_SMOKE_SKIP:-}"
KNOWN_FAILING+=("${extra[@]}")

SMOKE_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kb-smoke.XXXXXX")
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM
rm -f "$SMOKE_OUT/smoke-failure.png" "$SMOKE_OUT/smoke-kestrelbid.log" "$SMOKE_OUT/smoke-kbsetup14.log"

start_xvfb
for f in "$SMOKE_DIR"/steps/*.sh; do
    STEP="$(basename "$f")"
    source "$f"
done

if [ ${#SKIPPED[@]} -gt 0 ]; then log "left out as known failing: ${SKIPPED[*]}"; fi
log "all steps passed"
