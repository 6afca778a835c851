# Helpers of the real-input smoke test, sourced by run.sh. Every wait polls
# with a deadline (SMOKE_TIMEOUT seconds), so a slow machine only makes the
# run slower, and a fault ends it at once with the step that met it.

SMOKE_TIMEOUT=${SMOKE_TIMEOUT:-20}
SMOKE_TOTAL_TIMEOUT=${SMOKE_TOTAL_TIMEOUT:-600}
SMOKE_POLL=0.05
# The system's Python starts in a fraction of the time a version manager's shim takes.
SMOKE_PYTHON=python3
[ -x /usr/bin/python3 ] && SMOKE_PYTHON=/usr/bin/python3
SMOKE_CONVERT=convert
[ -x /usr/bin/convert ] && SMOKE_CONVERT=/usr/bin/convert
STEP="start"
KB_PID=""
PROGRAM_NAME=Kestrelbid   # the program under test: Kestrelbid, then KBSetup14
PROGRAM_EXPECTED=0   # 1 while the program is meant to be running
XVFB_PID=""
WID=""
declare -A WINDOW_SIZE=()   # title -> "width height" of the window's content, as its layout gives it
declare -a SKIPPED=()

# Microseconds since the epoch, without starting a process.
now_us() {
    local t=${EPOCHREALTIME/,/.}
    echo $((${t%.*} * 1000000 + 10#${t#*.}))
}

log() {
    local us
    us=$(($(now_us) - SMOKE_STARTED_US))
    printf '[smoke %4d.%01ds] %s\n' $((us / 1000000)) $((us / 100000 % 10)) "$*"
}

# Ends the run: names the step, keeps a picture of the screen and the end of
# the program's output for diagnosis.
fail() {
    local why="$*"
    # A wait that ran into a program that had ended says how it ended.
    if [ "$PROGRAM_EXPECTED" = 1 ] && ! program_alive; then
        program_end
        why+=" ($PROGRAM_NAME is no longer running: it $END_HOW)"
    fi
    echo "SMOKE TEST FAILED at step '$STEP': $why" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$XVFB_PID" ] && command -v import >/dev/null; then
        local shot="$SMOKE_OUT/smoke-failure.png"
        if import -window root "$shot" 2>/dev/null; then echo "  screen at the failure: $shot" >&2; fi
    fi
    if [ -s "${KB_LOG:-}" ]; then
        local saved="$SMOKE_OUT/smoke-${PROGRAM_NAME,,}.log"
        cp "$KB_LOG" "$saved" 2>/dev/null
        echo "  last output of $PROGRAM_NAME (all of it in $saved):" >&2
        tail -n 15 "$KB_LOG" | sed 's/^/    /' >&2
    fi
    exit 1
}

# A picture of the screen into the output folder when KB_SMOKE_SHOTS=1 (to
# look at the windows as a user would see them).
shot() {
    [ "${KB_SMOKE_SHOTS:-0}" = 1 ] || return 0
    import -window root "$SMOKE_OUT/smoke-$1.png" 2>/dev/null && log "picture: $SMOKE_OUT/smoke-$1.png"
}

# Runs one step: a name (used in messages and in the known-failing list) and
# a command with its arguments. After the step the program must still run.
step() {
    local name=$1
    shift
    STEP=$name
    # Every wait has its own deadline; this one keeps the whole run within
    # what the test runner allows, so the run always ends its own processes.
    [ $SECONDS -lt "$SMOKE_TOTAL_TIMEOUT" ] || fail "the run has taken more than ${SMOKE_TOTAL_TIMEOUT}s"
    if is_known_failing "$name"; then
        log "SKIP $name (listed as known failing)"
        SKIPPED+=("$name")
        return 0
    fi
    log "$name"
    "$@"
    expect_alive
}

is_known_failing() {
    local s
    # A name may hold shell wildcards: mainmenu.click.* leaves out every click.
    for s in "${KNOWN_FAILING[@]}"; do [[ $1 == $s ]] && return 0; done
    return 1
}

# ---------------------------------------------------------------- processes

# Starts a private X server on the first free display from :90 on, readable
# only with its own cookie and not listening on the network. It never resets:
# when the last client leaves (Kestrelbid quits before KBSetup14 starts), a
# resetting server refuses the next program's connection while it starts over.
start_xvfb() {
    local n cookie auth="$SMOKE_TMP/Xauthority"
    for n in $(seq 90 250); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
        rm -f "$auth"
        : >"$auth"
        xauth -q -f "$auth" add ":$n" . "$cookie" || fail "xauth could not write $auth"
        Xvfb ":$n" -noreset -nolisten tcp -auth "$auth" -screen 0 1280x1024x24 >"$SMOKE_TMP/xvfb.log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n" XAUTHORITY="$auth"
        local deadline=$((SECONDS + SMOKE_TIMEOUT))
        while [ $SECONDS -lt $deadline ]; do
            # Another server took the display first: try the next one.
            kill -0 "$XVFB_PID" 2>/dev/null || break
            # Ours answers (and is still running: not another server that took the display).
            if xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null; then
                log "Xvfb on display :$n"
                return 0
            fi
            sleep "$SMOKE_POLL"
        done
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    unset DISPLAY
    fail "no X server could be started (see $SMOKE_TMP/xvfb.log)"
}

# Starts Kestrelbid from a folder of its own with a new data folder beside it
# (the program finds KBdata beside its own file), and a home of its own, so
# the run never touches the user's settings or data.
start_program() {
    APP_DIR="$SMOKE_TMP/app"
    KBDATA="$APP_DIR/KBdata"
    mkdir -p "$APP_DIR" "$SMOKE_TMP/home" "$SMOKE_TMP/runtime"
    chmod 700 "$SMOKE_TMP/runtime"
    "$BIN/kb-newdata" "$KBDATA" >/dev/null || fail "kb-newdata could not prepare $KBDATA"
    [ -n "${SMOKE_PREPARE:-}" ] && "$SMOKE_PREPARE"
    launch_program Kestrelbid
}

# Starts another program of the suite (KBSetup14) beside the same data folder,
# as a shop runs it on the data Kestrelbid uses.
start_setup_program() {
    [ -n "${APP_DIR:-}" ] && [ -d "$KBDATA" ] || fail "no data folder to start $1 on"
    launch_program "$1"
}

# Copies a program into the folder beside KBdata and starts it there on the
# private X server, with its output in a log of its own.
launch_program() {
    PROGRAM_NAME=$1
    KB_LOG="$SMOKE_TMP/${PROGRAM_NAME,,}.log"
    ln -f "$BIN/$PROGRAM_NAME" "$APP_DIR/$PROGRAM_NAME" 2>/dev/null || cp "$BIN/$PROGRAM_NAME" "$APP_DIR/$PROGRAM_NAME" ||
        fail "could not copy $PROGRAM_NAME into $APP_DIR"
    # A sanitizer build still stops at the first memory error; leaks at exit
    # are the unit tests' business.
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        HOME="$SMOKE_TMP/home" XDG_RUNTIME_DIR="$SMOKE_TMP/runtime" \
        XDG_CONFIG_HOME="$SMOKE_TMP/home/.config" XDG_DATA_HOME="$SMOKE_TMP/home/.local/share" \
        QT_QPA_PLATFORM=xcb "$APP_DIR/$PROGRAM_NAME" >"$KB_LOG" 2>&1 &
    KB_PID=$!
    PROGRAM_EXPECTED=1
}

program_alive() {
    [ -n "$KB_PID" ] || return 1
    local stat
    read -r stat 2>/dev/null <"/proc/$KB_PID/stat" || return 1
    # The state follows the command name in parentheses; Z is a program that ended.
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# How the program ended, in words, into END_HOW.
program_end() {
    local rc
    wait "$KB_PID" 2>/dev/null
    rc=$?
    KB_PID=""
    PROGRAM_EXPECTED=0
    if [ "$rc" -gt 128 ]; then
        END_HOW="ended by signal SIG$(kill -l $((rc - 128)))"
    else
        END_HOW="ended with exit status $rc"
    fi
}

expect_alive() {
    [ "$PROGRAM_EXPECTED" = 1 ] || return 0
    program_alive && return 0
    program_end
    fail "$PROGRAM_NAME is no longer running: it $END_HOW"
}

# Waits for the program to end by itself; it must end with status 0.
expect_program_ends() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while program_alive; do
        [ $SECONDS -lt $deadline ] || fail "$PROGRAM_NAME did not end within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
    program_end
    [ "$END_HOW" = "ended with exit status 0" ] || fail "$PROGRAM_NAME $END_HOW"
}

# Ends what the run started, whatever happened.
cleanup() {
    if [ -n "$KB_PID" ]; then
        kill "$KB_PID" 2>/dev/null
        wait "$KB_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    if [ "${KB_SMOKE_KEEP:-0}" = 1 ]; then
        echo "smoke: kept $SMOKE_TMP" >&2
    else
        rm -rf "$SMOKE_TMP"
    fi
}

# ---------------------------------------------------------------- windows

# Declares the content size of a window (the layout's width and height); the
# menu bar the window shows above its content is what the frame has more.
window_size() { WINDOW_SIZE["$1"]="$2 $3"; }

# The exact title as a regular expression (xdotool matches names by one).
title_pattern() {
    local t=$1 out="" c i
    for ((i = 0; i < ${#t}; i++)); do
        c=${t:i:1}
        case $c in [][\\.*^\$\(\){}?+\|/]) out+="\\$c" ;; *) out+=$c ;; esac
    done
    PATTERN="^$out\$"
}

# Sets WID to the id of the visible window with this exact title, or to nothing.
find_window() {
    title_pattern "$1"
    WID=$(xdotool search --onlyvisible --name "$PATTERN" 2>/dev/null)
    WID=${WID%%$'\n'*}
}

# Waits until a window with this title shows; its id goes to WID.
wait_window() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while :; do
        find_window "$1"
        [ -n "$WID" ] && return 0
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "the window \"$1\" did not open within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
}

wait_no_window() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while find_window "$1" && [ -n "$WID" ]; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "the window \"$1\" did not close within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
}

expect_no_window() {
    find_window "$1"
    [ -z "$WID" ] || fail "the window \"$1\" is open and should not be"
}

# Sets WID to a visible window of the program that has no title of its own
# (an open menu or popup list), or to nothing.
find_popup() {
    local named all w
    named=" $(xdotool search --onlyvisible --name '.' 2>/dev/null | tr '\n' ' ') "
    all=$(xdotool search --onlyvisible --class "^$PROGRAM_NAME\$" 2>/dev/null)
    WID=""
    for w in $all; do
        [[ $named == *" $w "* ]] || { WID=$w; return 0; }
    done
}

wait_popup() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while find_popup && [ -z "$WID" ]; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "no menu or popup list opened within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
}

wait_no_popup() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while find_popup && [ -n "$WID" ]; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "the open menu or popup list did not close within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
}

# Brings a window to the front and gives it the keyboard (there is no window
# manager to do it), and waits until the X server says it has the focus. One
# xdotool call does it all and reads the window's place and size into WIN_X,
# WIN_Y, WIN_WIDTH and WIN_HEIGHT.
focus_window() {
    wait_window "$1"
    local deadline=$((SECONDS + SMOKE_TIMEOUT)) out line
    while :; do
        # The geometry is read of the window that has the focus afterwards.
        out=$(xdotool windowraise "$WID" windowfocus "$WID" getwindowfocus getwindowgeometry --shell 2>/dev/null)
        if [ "${out%%$'\n'*}" = "WINDOW=$WID" ]; then
            while IFS= read -r line; do
                case $line in
                X=*) WIN_X=${line#X=} ;;
                Y=*) WIN_Y=${line#Y=} ;;
                WIDTH=*) WIN_WIDTH=${line#WIDTH=} ;;
                HEIGHT=*) WIN_HEIGHT=${line#HEIGHT=} ;;
                esac
            done <<<"$out"
            return 0
        fi
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "the window \"$1\" did not take the keyboard focus"
        sleep "$SMOKE_POLL"
    done
}

expect_focused_window() {
    wait_window "$1"
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$WID" ]; do
        [ $SECONDS -lt $deadline ] || fail "the window \"$1\" is not the window with the keyboard focus"
        sleep "$SMOKE_POLL"
    done
}

# Closes a window as its close box does.
close_window() {
    wait_window "$1"
    "$SMOKE_PYTHON" "$SMOKE_DIR/xclose.py" "$WID" || fail "could not ask the window \"$1\" to close"
    wait_no_window "$1"
}

# Brings the window to the front and sets ORIGIN_X/ORIGIN_Y to the screen
# position of its content (its layout's 0,0), below the menu bar the window
# may show.
content_origin() {
    local title=$1 size=${WINDOW_SIZE[$1]:-}
    [ -n "$size" ] || fail "no content size declared for the window \"$title\" (window_size)"
    focus_window "$title"
    ORIGIN_X=$WIN_X
    ORIGIN_Y=$((WIN_Y + WIN_HEIGHT - ${size#* }))
}

# Clicks at a point of a window's content (layout coordinates). More xdotool
# commands may follow (keys, text), sent by the same process.
click_at() {
    local title=$1 x=$2 y=$3 button=${4:-1}
    content_origin "$title"
    # No --sync: it waits for a motion that never comes when the pointer is
    # already there; the server handles the move before the click anyway.
    xdotool mousemove $((ORIGIN_X + x)) $((ORIGIN_Y + y)) click "$button" "${@:5}"
}

# Clicks the middle of a control given by its layout bounds: left top width height.
click_control() {
    local title=$1 left=$2 top=$3 width=$4 height=$5
    click_at "$title" $((left + width / 2)) $((top + height / 2))
}

# Keys (xdotool names: Return, Tab, Escape, ctrl+q, alt+f, ...) and text, to
# the window with the keyboard focus.
key() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 12 -- "$1"; }

# Keys to a given window: it is brought to the front and focused first.
key_to() {
    local title=$1
    shift
    focus_window "$title"
    key "$@"
}

# Replaces the text of a field given by its layout bounds: a click into it,
# its text selected by keys, then the new text typed over it (an empty text
# deletes it). One xdotool process does it all: a run types into many fields.
set_text() {
    local title=$1 left=$2 top=$3 width=$4 height=$5 text=$6
    local after=(type --delay 12 -- "$text")
    [ -n "$text" ] || after=(key BackSpace)
    click_at "$title" $((left + width / 2)) $((top + height / 2)) 1 key --delay 40 End shift+Home "${after[@]}"
}

# Answers the message box with this title by a key (Return: its default
# button; Escape: Cancel, or the only button).
answer_message() {
    local title=$1 answer=${2:-Return}
    focus_window "$title"
    key "$answer"
    wait_no_window "$title"
}

# Answers the message box found last (WID) by a key, and waits until that box
# is gone: another box may follow it under the same title at once.
answer_shown_message() {
    local w=$WID answer=${1:-Return} deadline=$((SECONDS + SMOKE_TIMEOUT))
    xdotool windowraise "$w" windowfocus "$w" key --delay 40 "$answer" 2>/dev/null
    while xdotool search --onlyvisible --name '^Important$' 2>/dev/null | grep -qx "$w"; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "a message box \"Important\" did not close"
        sleep "$SMOKE_POLL"
    done
}

# Answers COUNT message boxes with this title that come one after another (a
# check that finds several faults says each in a box of its own): each is
# answered and gone before the next is waited for; then none is left.
answer_messages() {
    local title=$1 count=$2 answer=${3:-Return} n w deadline
    for ((n = 0; n < count; n++)); do
        focus_window "$title"
        w=$WID
        key "$answer"
        deadline=$((SECONDS + SMOKE_TIMEOUT))
        while xdotool search --onlyvisible --name "$PATTERN" 2>/dev/null | grep -qx "$w"; do
            expect_alive
            [ $SECONDS -lt $deadline ] || fail "message box $((n + 1)) of $count \"$title\" did not close"
            sleep "$SMOKE_POLL"
        done
    done
    wait_no_window "$title"
}

# Waits until a window closes and another shows, answering the "Important"
# message boxes that come up meanwhile (a price worked out on the way may
# warn about a rate the new data folder leaves unset); how many were answered
# goes to NOTES_ANSWERED. An empty title stands for no condition.
settle_windows() {
    local gone=$1 shown=$2 deadline=$((SECONDS + SMOKE_TIMEOUT))
    NOTES_ANSWERED=0
    while :; do
        find_window "Important"
        if [ -n "$WID" ]; then
            answer_shown_message
            NOTES_ANSWERED=$((NOTES_ANSWERED + 1))
            deadline=$((SECONDS + SMOKE_TIMEOUT))
            continue
        fi
        if [ -n "$gone" ]; then find_window "$gone"; [ -z "$WID" ]; else true; fi &&
            if [ -n "$shown" ]; then find_window "$shown"; [ -n "$WID" ]; else true; fi && return 0
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "waiting for${gone:+ \"$gone\" to close}${shown:+ \"$shown\" to open}: it did not within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
}

# ---------------------------------------------------------------- files

# Index of the record whose 4-byte big-endian number at offset 0 is this
# number, in a file of fixed-size records; nothing when there is none.
record_index() {
    local file=$1 size=$2 number=$3
    # One line a record; a torn last record (shorter) is no record.
    od -An -v -tu1 -w"$size" "$file" | awk -v want="$number" -v size="$size" '
        NF == size {
            n = (($1 * 256 + $2) * 256 + $3) * 256 + $4
            if (n >= 2147483648) n -= 4294967296
            if (n == want) { print NR - 1; exit }
        }'
}

expect_file_contains() {
    local file=$1 text=$2
    [ -f "$file" ] || fail "the file $file is missing"
    grep -a -F -q -- "$text" "$file" || fail "the file $file does not hold \"$text\""
}

expect_file_lacks() {
    local file=$1 text=$2
    [ -f "$file" ] || fail "the file $file is missing"
    ! grep -a -F -q -- "$text" "$file" || fail "the file $file still holds \"$text\""
}

# The record numbered NUMBER of a file of SIZE-byte records holds TEXT.
expect_record_text() {
    local file=$1 size=$2 number=$3 text=$4 i
    i=$(record_index "$file" "$size" "$number")
    [ -n "$i" ] || fail "$file holds no record numbered $number"
    # The record goes to a file first: grep -q ending a pipe early would make
    # the pipe fail (pipefail) although the text was found.
    tail -c +$((i * size + 1)) "$file" | head -c "$size" >"$SMOKE_TMP/record"
    grep -a -F -q -- "$text" "$SMOKE_TMP/record" ||
        fail "record $number of $file does not hold \"$text\""
}

# The record numbered NUMBER holds these bytes (hex, e.g. "00 01") at OFFSET.
expect_record_bytes() {
    local file=$1 size=$2 number=$3 offset=$4 want=$5 i got
    i=$(record_index "$file" "$size" "$number")
    [ -n "$i" ] || fail "$file holds no record numbered $number"
    local n
    n=$(wc -w <<<"$want")
    got=$(od -An -tx1 -N "$n" -j $((i * size + offset)) "$file" | tr -s ' ' | sed 's/^ //;s/ $//')
    [ "$got" = "$want" ] || fail "record $number of $file holds \"$got\" at offset $offset, not \"$want\""
}

# The file holds these bytes (hex, e.g. "00 01") at OFFSET.
expect_file_bytes() {
    local file=$1 offset=$2 want=$3 n got
    [ -f "$file" ] || fail "the file $file is missing"
    n=$(wc -w <<<"$want")
    got=$(od -An -tx1 -N "$n" -j "$offset" "$file" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')
    [ "$got" = "$want" ] || fail "$file holds \"$got\" at offset $offset, not \"$want\""
}

# The bytes of a text, in hex.
text_hex() { printf '%s' "$1" | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'; }

# The bytes of a text as the files keep a short text: a length byte, then the text.
counted_text_hex() { echo "$(printf '%02x' "${#1}") $(text_hex "$1")"; }

expect_file_size() {
    local file=$1 want=$2 size
    size=$(stat -c %s "$file" 2>/dev/null) || fail "the file $file is missing"
    [ "$size" = "$want" ] || fail "$file holds $size bytes, not $want"
}

expect_no_record() {
    local file=$1 size=$2 number=$3
    [ -z "$(record_index "$file" "$size" "$number")" ] || fail "$file still holds a record numbered $number"
}

# ---------------------------------------------------------------- pixels

# The colour (#RRGGBB) shown at a point of the screen.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | tr a-f A-F
}

# The colour at a point of a window's content. Polls: a window that has just
# opened may not be drawn yet.
expect_pixel() {
    local title=$1 x=$2 y=$3 want=$4 got
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    content_origin "$title"
    while got=$(pixel_at $((ORIGIN_X + x)) $((ORIGIN_Y + y))); [ "$got" != "$want" ]; do
        [ $SECONDS -lt $deadline ] || fail "the window \"$title\" shows $got at $x,$y, not $want"
        sleep 0.2
    done
}
