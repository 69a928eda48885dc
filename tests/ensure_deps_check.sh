#!/bin/sh
# scripts/ensure-deps.sh against stand-in tools: dpkg-query reports the
# packages listed in a file as missing, apt-get and sudo write down each call.
#   ensure_deps_check.sh SCRIPT user   as an ordinary user (uid 65534 when run as root)
#   ensure_deps_check.sh SCRIPT root   as root; skipped (77) elsewhere
set -eu
script=$1
mode=$2

as_user=""
if [ "$(id -u)" -eq 0 ]; then
  if [ "$mode" = user ]; then
    command -v setpriv >/dev/null 2>&1 || { echo "SKIP: setpriv is missing"; exit 77; }
    as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
  fi
elif [ "$mode" = root ]; then
  echo "SKIP: not running as root"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$script" "$work/ensure-deps.sh"
chmod 755 "$work/ensure-deps.sh"
: > "$work/log"
: > "$work/missing"
chmod 666 "$work/log" "$work/missing"

# bin: the tools the script may use, and nothing else on its PATH.
mkdir "$work/bin"
for tool in bash env grep id; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
cat > "$work/bin/dpkg-query" <<STUB
#!/bin/sh
for package; do :; done
if grep -qx "\$package" "$work/missing"; then printf 'unknown ok not-installed'; else printf 'install ok installed'; fi
STUB
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$* frontend=\${DEBIAN_FRONTEND:-}" >> "$work/log"
STUB
cat > "$work/sudo" <<STUB
#!/bin/sh
echo sudo >> "$work/log"
exec "\$@"
STUB
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/sudo"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run MISSING-PACKAGES WITH-SUDO: sets status, out (stdout and stderr) and log.
run() {
  printf '%s\n' $1 > "$work/missing"
  : > "$work/log"
  rm -f "$work/bin/sudo"
  [ "$2" = yes ] && ln -s "$work/sudo" "$work/bin/sudo"
  status=0
  out=$(cd "$work" && $as_user env -i PATH="$work/bin" ./ensure-deps.sh 2>&1) || status=$?
  log=$(cat "$work/log")
}

expect() { # what got want
  [ "$2" = "$3" ] || fail "$1: got [$2], wanted [$3]"
}

run "" no
expect "nothing missing: exit" "$status" 0
expect "nothing missing: calls" "$log" ""

if [ "$mode" = user ]; then
  run "libpulse-dev libgl-dev" no
  [ "$status" -ne 0 ] || fail "no sudo: the script went on"
  expect "no sudo: calls" "$log" ""
  expect "no sudo: message" "$out" \
    "Missing packages; run as root: apt-get update && apt-get install -y --no-install-recommends libpulse-dev libgl-dev"

  run "libpulse-dev libgl-dev" yes
  expect "sudo: exit" "$status" 0
  expect "sudo: calls" "$log" "sudo
apt-get update -qq frontend=noninteractive
sudo
apt-get install -y -qq --no-install-recommends libpulse-dev libgl-dev frontend=noninteractive"
else
  for with_sudo in no yes; do
    run "poppler-utils" $with_sudo
    expect "root, sudo $with_sudo: exit" "$status" 0
    expect "root, sudo $with_sudo: calls" "$log" "apt-get update -qq frontend=noninteractive
apt-get install -y -qq --no-install-recommends poppler-utils frontend=noninteractive"
  done
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS ($mode)"
