#!/bin/sh
# Runs a test program under the locale its environment asks for, or skips it
# (77) when that locale is not installed here: the run would test nothing.
# Usage: if_locale.sh <program> [arguments]
set -u
if [ -n "$(locale 2>&1 >/dev/null)" ]; then
  echo "skipped: the locale ${LC_ALL:-$LANG} is not installed, and the build could not generate it"
  exit 77
fi
exec "$@"
