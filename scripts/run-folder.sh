#!/usr/bin/env bash
# Makes a run folder, where swmenu5 or swmenu4 starts against the local scripted menu server:
#
#   run-folder.sh <run folder> <data folder>
#
# The data folder holds font.dat, font_ofs.dat and graphics/: build/assets in a build tree,
# <prefix>/share/swmenu in an installed one. The run folder gets
#   md2.ini   the panel's settings: the server on 127.0.0.1, the log file md2.log in the folder;
#   font.dat, font_ofs.dat, graphics/   links to the data folder's;
#   root/     the panel's device folders (/mnt/data, /var/log ...): start the panel with
#             SW_PATH_ROOT=<run folder>/root, and the menu server with --panel-root <run folder>/root;
#   units/    the units' own file stores, for the menu server's --units.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: run-folder.sh <run folder> <data folder>" >&2
  exit 2
fi
run=$1
data=$(cd "$2" && pwd)

for asset in font.dat font_ofs.dat graphics; do
  if [ ! -e "$data/$asset" ]; then
    echo "run-folder.sh: $data has no $asset" >&2
    exit 1
  fi
done

mkdir -p "$run"
cat > "$run/md2.ini" <<'INI'
# md2.ini for trying the panel against the local scripted menu server.
I/FAddress=127.0.0.1
LogFileName=md2.log
INI
for asset in font.dat font_ofs.dat graphics; do
  ln -sfn "$data/$asset" "$run/$asset"
done
mkdir -p "$run"/root/{mnt/data,mnt/sys,mnt/usb,var/log,var/log2,var/tmp,usr/local/etc,proc}
mkdir -p "$run"/units/{SWR000D001,SWR000D002}
