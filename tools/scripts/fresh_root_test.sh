#!/usr/bin/env bash
# Proves that packages.txt is complete: runs both commands in a new, minimal Debian 12 root.
# usage: fresh_root_test.sh [FOLDER [MIRROR]]
#   As root, with debootstrap. MIRROR is the Debian archive to build the root from; by default the
#   one that this machine's own apt sources name for bookworm.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=${1:-$(mktemp -d /var/tmp/tidemart-root.XXXXXX)}
mirror=${2:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
  awk '$2 == "bookworm" { print $1; exit }')}
if [ -z "$mirror" ]; then
  echo "No bookworm archive in the apt sources: name one as the second argument." >&2
  exit 2
fi

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" "$mirror"
rm -rf "$root/tidemart"
mkdir "$root/tidemart"
git archive HEAD | tar -x -C "$root/tidemart"

mounts=(proc sys dev dev/pts)
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "$root/${mounts[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# Nothing but what the two commands install for themselves.
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  CMAKE_BUILD_PARALLEL_LEVEL="${JOBS:-4}" /bin/bash -c '
    set -euo pipefail
    cd /tidemart
    ./test.sh --parallel "${CMAKE_BUILD_PARALLEL_LEVEL}"
    ./run.sh --version'
echo "A fresh Debian 12 root built, tested and started the game."
