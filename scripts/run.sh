#!/usr/bin/env bash
# The run command: builds swmenu5 and starts it against the scripted menu server on this machine.
# The panel runs in a window when $DISPLAY is set, otherwise on a virtual X display (xvfb-run).
# Close the window, or press Ctrl-C, to end it; the server stops with it.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)" --target swmenu5 menu_server

run=$top/build/run
mkdir -p "$run"
cat > "$run/md2.ini" <<INI
# md2.ini for trying the panel against the local scripted menu server.
I/FAddress=127.0.0.1
LogFileName=$run/md2.log
INI
for asset in font.dat font_ofs.dat graphics; do
  if [ -e "$top/build/assets/$asset" ]; then
    ln -sfn "$top/build/assets/$asset" "$run/$asset"
  fi
done

# The panel's device folders (/mnt/data, /var/log ...) live under the run folder, not on this machine.
export SW_PATH_ROOT=$run/root
mkdir -p "$SW_PATH_ROOT"/{mnt/data,mnt/sys,mnt/usb,var/log,var/log2,var/tmp,usr/local/etc,proc}
# The units' own file stores, which the menu server's file service copies from and to.
units=$run/units
mkdir -p "$units"/{SWR000D001,SWR000D002}

port_file=$run/menu_server.port
rm -f "$port_file"
"$top/build/tools/menu_server/menu_server" --launcher --port-file "$port_file" \
  --panel-root "$SW_PATH_ROOT" --units "$units" "${SW_PORT:-0}" \
  "$top/tools/menu_server/seed.txt" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
trap stop_server EXIT

for _ in $(seq 100); do
  [ -s "$port_file" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run.sh: the menu server did not start" >&2
    exit 1
  fi
  sleep 0.05
done
port=$(cat "$port_file")

# Ctrl-C reaches swmenu5, which ends its loop on it; the script then stops the server.
trap : INT
cd "$run"
echo "run.sh: starting swmenu5 127.0.0.1 1 $port in $run"
status=0
if [ -n "${DISPLAY:-}" ]; then
  "$top/build/swmenu5" 127.0.0.1 1 "$port" || status=$?
else
  xvfb-run -a "$top/build/swmenu5" 127.0.0.1 1 "$port" || status=$?
fi
echo "run.sh: swmenu5 ended with status $status"
exit $status
