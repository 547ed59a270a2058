# Shared by ./play and ./check, which set $root first.

install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(sed 's/#.*//' "$root/tools/packages.txt")
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:" >&2
    echo $wanted | fold -s >&2
    return
  fi

  for package in $wanted; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# Builds a preset and bakes its content. A compiler can take a gigabyte, so memory limits the jobs too.
build() {
  local jobs gigabytes
  jobs=$(nproc)
  gigabytes=$(awk '/MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  [ "$gigabytes" -ge "$jobs" ] || jobs=$gigabytes
  [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
  cmake --build "$root/build/$1" --parallel "$jobs" >&2
}
