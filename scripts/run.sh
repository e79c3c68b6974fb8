#!/usr/bin/env bash
# The run command: builds swmenu5 and starts it against the scripted menu server on this machine.
# The panel runs in a window when $DISPLAY is set, otherwise on a virtual X display (xvfb-run).
# Close the window, or press Ctrl-C, to end it; the server stops with it.
#
# SW_START_PAGE: the page shown after Home, a page number such as 1111 (M/E-1 Key) or 7311; unset,
# it is 0011, Home's own Top Menu; set but empty, the panel starts with no start page, as on the
# device (on Network Config). SW_PORT: a fixed port pair for the server instead of a free one.

# The panel's command line for the server's port, one argument a line: server host, panel id, port
# and the start page.
panel_args() {
  local start=${SW_START_PAGE-0011}
  printf '%s\n' 127.0.0.1 1 "$1"
  if [ -n "$start" ]; then printf '%s\n' "$start"; fi
}

# Sourced (the tests read the command line above), the script stops here.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)" --target swmenu5 menu_server

run=$top/build/run
scripts/run-folder.sh "$run" "$top/build/assets"
# The panel's device folders (/mnt/data, /var/log ...) live under the run folder, not on this machine.
export SW_PATH_ROOT=$run/root

# One port file a run command: a second one in the same folder must not take this server's port.
port_file=$run/menu_server.$$.port
rm -f "$port_file"
"$top/build/tools/menu_server/menu_server" --launcher --port-file "$port_file" \
  --panel-root "$run/root" --units "$run/units" "${SW_PORT:-0}" \
  "$top/tools/menu_server/seed.txt" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$port_file"
}
trap stop_server EXIT

# The server writes its port file once its ports and the control link are settled (the link is
# tried for a few seconds when another panel's server has it): wait as long as the server lives.
port_wait=30
deadline=$((SECONDS + port_wait))
until [ -s "$port_file" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    status=0
    wait "$server" || status=$?
    echo "run.sh: the menu server ended with status $status before it wrote $port_file (its messages are above)" >&2
    exit 1
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "run.sh: the menu server has not written $port_file in $port_wait s; stopping it (its messages are above)" >&2
    exit 1
  fi
  sleep 0.05
done
port=$(cat "$port_file")
mapfile -t args < <(panel_args "$port")

# Ctrl-C reaches swmenu5, which ends its loop on it; the script then stops the server.
trap : INT
cd "$run"
echo "run.sh: starting swmenu5 ${args[*]} in $run"
status=0
if [ -n "${DISPLAY:-}" ]; then
  "$top/build/swmenu5" "${args[@]}" || status=$?
else
  # xvfb-run -a takes the first display number without a lock file, which a second run command's
  # Xvfb, started a moment before, may not have written yet: each run starts its search elsewhere.
  xvfb-run -a -n "$((100 + $$ % 500))" "$top/build/swmenu5" "${args[@]}" || status=$?
fi
echo "run.sh: swmenu5 ended with status $status"
exit $status
