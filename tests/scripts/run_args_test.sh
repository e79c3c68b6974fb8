#!/usr/bin/env bash
# The run command's panel command line (scripts/run.sh panel_args): Home's 0011 as the start page
# when SW_START_PAGE is unset, the page it names, and no start page when it is set but empty. What
# the program builds for each of these lines is tested in run_start_pages_test.cpp.
#   run_args_test.sh <source folder>
set -euo pipefail
# shellcheck source=../../scripts/run.sh
. "$1/scripts/run.sh"

status=0
expect() {  # the expected arguments, one a line; the case's name
  local got
  got=$(panel_args 5123)
  if [ "$got" != "$1" ]; then
    printf 'run_args_test: %s: expected\n%s\ngot\n%s\n' "$2" "$1" "$got" >&2
    status=1
  fi
}

unset SW_START_PAGE
expect $'127.0.0.1\n1\n5123\n0011' "SW_START_PAGE unset"
SW_START_PAGE=1111
expect $'127.0.0.1\n1\n5123\n1111' "SW_START_PAGE=1111"
SW_START_PAGE=
expect $'127.0.0.1\n1\n5123' "SW_START_PAGE="
# A value is one argument as it stands.
SW_START_PAGE='73 11'
expect $'127.0.0.1\n1\n5123\n73 11' "SW_START_PAGE with a blank"
exit $status
