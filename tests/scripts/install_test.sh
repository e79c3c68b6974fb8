#!/usr/bin/env bash
# cmake --install of a build folder into a temporary prefix: the installed files, and the installed
# swmenu5 started from a run folder made as the README says (run-folder.sh of share/swmenu) with the
# run command's own command line (scripts/run.sh panel_args): without md2.ini it ends with the
# md2.ini message; with the run folder it connects to the installed menu server, is answered from
# the installed seed file, reaches the Home page and ends on SIGTERM.
#   install_test.sh <cmake> <build folder> <source folder>
set -euo pipefail
cmake=$1
build=$2
source=$3
# shellcheck source=../../scripts/run.sh
. "$source/scripts/run.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/swinstall.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "install_test: $*" >&2
  local f
  for f in server.log server.err panel.out panel.err; do
    if [ -s "$tmp/$f" ]; then
      echo "--- $f" >&2
      tail -40 "$tmp/$f" >&2
    fi
  done
  exit 1
}

prefix=$tmp/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" > "$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
fi
for program in swmenu5 swmenu4 menu_server; do
  [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
data=$prefix/share/swmenu
for file in font.dat font_ofs.dat; do
  cmp -s "$build/assets/$file" "$data/$file" || fail "share/swmenu/$file is not the build's"
done
cmp -s "$source/tools/menu_server/seed.txt" "$data/seed.txt" || fail "share/swmenu/seed.txt is not the source's"
diff -r "$build/assets/graphics" "$data/graphics" > /dev/null || fail "share/swmenu/graphics is not the build's"
[ -x "$data/run-folder.sh" ] || fail "share/swmenu/run-folder.sh is not installed"

# Without md2.ini the program ends at once with its message.
mkdir "$tmp/empty"
status=0
(cd "$tmp/empty" && SDL_VIDEODRIVER=dummy SW_PATH_ROOT="$tmp/empty" exec "$prefix/bin/swmenu5" $(panel_args 5000)) \
  > "$tmp/panel.out" 2> "$tmp/panel.err" || status=$?
[ "$status" -eq 1 ] || fail "without md2.ini swmenu5 ended with status $status, not 1"
grep -qxF "Fatal Error: Couldn't load md2.ini." "$tmp/panel.out" || fail "without md2.ini swmenu5 printed no md2.ini message"

# The run folder, the installed server on a free port pair and the control link, then the panel.
run=$tmp/run
"$data/run-folder.sh" "$run" "$data"
mkfifo "$tmp/server.fifo"
"$prefix/bin/menu_server" --launcher --launcher-wait 300 --port-file "$run/menu_server.port" --panel-root "$run/root" \
  --units "$run/units" 0 "$data/seed.txt" > "$tmp/server.fifo" 2> "$tmp/server.err" &
pids+=($!)
server=$!
exec 3< "$tmp/server.fifo"

# Reads the server's report (into server.log) until a line holds the text; false when the time runs
# out or the server has ended.
wait_for() {  # text, seconds
  local deadline=$((SECONDS + $2)) line left
  while :; do
    left=$((deadline - SECONDS))
    [ "$left" -gt 0 ] || return 1
    IFS= read -r -t "$left" line <&3 || return 1
    printf '%s\n' "$line" >> "$tmp/server.log"
    if [[ $line == *"$1"* ]]; then return 0; fi
  done
}

# The control link's port is one per machine: the server waits its turn with the test runs of
# other build folders (the run command's server tries for a moment only).
wait_for "control link" 300 || fail "the menu server did not start"
grep -qF "control link on 127.0.0.1:10100" "$tmp/server.log" || fail "the control link's port is taken"
port=$(cat "$run/menu_server.port")
unset SW_START_PAGE  # the run command's own start page
mapfile -t args < <(panel_args "$port")

(cd "$run" && SDL_VIDEODRIVER=dummy SW_PATH_ROOT="$run/root" exec "$prefix/bin/swmenu5" "${args[@]}") \
  > "$tmp/panel.out" 2> "$tmp/panel.err" &
pids+=($!)
panel=$!
wait_for "text: connected" 60 || fail "swmenu5 did not connect to the text channel"
wait_for "text -> Info@IP Address@Menu CPU#10.0.0.1" 60 || fail "swmenu5 was not answered from the seed file"
wait_for "launcher <- 1:0:00110000:active" 60 || fail "swmenu5 did not reach the Home page"
# From here on the report is only kept, so the server never waits on a full pipe.
cat <&3 >> "$tmp/server.log" &
pids+=($!)

kill -TERM "$panel"
status=0
wait "$panel" || status=$?
[ "$status" -eq 0 ] || fail "swmenu5 ended with status $status on SIGTERM"
grep -qF "UsedMemPtr = " "$tmp/panel.out" || fail "swmenu5 did not end its loop"
[ -s "$run/md2.log" ] || fail "swmenu5 wrote no md2.log into the run folder"
echo "install_test: installed into $prefix and ran from $run"
