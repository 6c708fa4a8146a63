#!/bin/sh
# scripts/setup as a user without sudo and with packages missing: it names them and the way to
# install them, installs nothing and ends with 1. The tools it finds are only the ones given here.
set -eu
setup=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for tool in bash env dirname grep cat; do ln -s "$(command -v "$tool")" "$tmp/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$tmp/id"
printf '#!/bin/sh\nexit 1\n' >"$tmp/dpkg-query"
printf '#!/bin/sh\ntouch "%s/apt-get-called"\n' "$tmp" >"$tmp/apt-get"
chmod +x "$tmp/id" "$tmp/dpkg-query" "$tmp/apt-get"
code=0
PATH=$tmp "$tmp/bash" "$setup" --packages-only >"$tmp/out" 2>"$tmp/err" || code=$?
fail() { echo "$1" >&2; cat "$tmp/err" >&2; exit 1; }
[ "$code" -eq 1 ] || fail "exit code $code, not 1"
[ ! -e "$tmp/apt-get-called" ] || fail "apt-get was run"
grep -q "sudo: command not found" "$tmp/err" && fail "sudo was run"
grep -q "^setup: these packages are missing: g++ make cmake " "$tmp/err" || fail "the packages are not named"
grep -q "apt-get install --no-install-recommends g++ make" "$tmp/err" || fail "the way to install is not said"
exit 0
