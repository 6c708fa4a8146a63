#!/bin/sh
# Installing the desktop entry must not make the tool the default opener of the generic types it
# can read: in a desktop without preferences of its own, xdg-mime takes the MIME cache that
# update-desktop-database writes from the entries' MimeType= lines.
set -eu
entry=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/share/applications"
cp "$entry" "$tmp/share/applications/"
update-desktop-database "$tmp/share/applications"
for type in text/plain application/pdf; do
  default=$(env -i PATH="$PATH" HOME="$tmp/home" XDG_DATA_DIRS="$tmp/share" xdg-mime query default "$type")
  if [ -n "$default" ]; then
    echo "$type opens with $default after the install" >&2
    exit 1
  fi
done
