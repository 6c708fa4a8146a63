#!/bin/sh
# The batch tool's man page, installed to two prefixes: each names the examples under its own.
set -eu
cmake=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for prefix in /usr "$tmp/anders"; do
  DESTDIR=$tmp/ziel "$cmake" --install "$build" --prefix "$prefix" --component cli >/dev/null
  seite=$tmp/ziel$prefix/share/man/man1/auswerten-cli.1.gz
  if ! gzip -dc "$seite" | grep -qxF ".IR $prefix/share/doc/auswerten-cli/examples ."; then
    echo "$seite does not name $prefix/share/doc/auswerten-cli/examples" >&2
    exit 1
  fi
done
