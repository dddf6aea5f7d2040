#!/bin/sh
# Writes CHANGELOG.md ($1) as a Debian change log on stdout, the form Debian
# expects of a package's own change log: one entry per "## <version> (<date>)"
# heading, its "- " items as "* " items, for package $2, signed by $3 ("Name <address>").
set -eu
awk -v package="$2" -v maintainer="$3" '
  function close_entry() {
    if (version == "") return
    cmd = "date -u -R -d " date; cmd | getline stamp; close(cmd)
    printf "\n -- %s  %s\n", maintainer, stamp
  }
  /^## / {
    close_entry()
    if (version != "") print ""
    version = $2; date = $3; gsub(/[()]/, "", date)
    printf "%s (%s) unstable; urgency=medium\n\n", package, version
    next
  }
  version == "" { next }
  /^- / { printf "  * %s\n", substr($0, 3); next }
  /^  +[^ ]/ { sub(/^ +/, ""); printf "    %s\n", $0; next }
  END { close_entry() }
' "$1"
