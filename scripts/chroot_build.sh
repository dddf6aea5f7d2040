#!/usr/bin/env bash
# Builds the Debian source package of HEAD (scripts/package.sh source) as a
# build daemon would, then checks what came out.
#   build       a clean chroot of the release (mmdebstrap --variant=buildd),
#               only the Build-Depends installed, no network, no display, no
#               locale made by hand, HOME pointing nowhere, as a plain user:
#               dpkg-buildpackage -us -uc, every test run (dh_auto_test); the
#               game's .deb checked as scripts/package.sh check does
# and then the checks asked for, in this order:
#   reproducible  a second build in the same chroot, in a folder of another
#               name and depth, compared with the first .deb by .deb: the same
#               hashes, or diffoscope (when installed) shows where they differ;
#               the second build's packages are kept in <results>/second
#   lintian     the release's lintian -EvIL +pedantic on the .changes, the
#               .dsc and every .deb: an error or a warning fails
#   lint        formatting and clang-tidy with the release's clang
#               (scripts/lint.sh) on a clone of HEAD, as root, in the same
#               chroot with git, clang-format and clang-tidy added; configured
#               only, as the build above has built the code
#   autopkgtest debian/tests against the built packages, in another clean
#               chroot of the release (autopkgtest's unshare server)
#   install     the game's package installed into a clean minimal chroot of
#               the release (mmdebstrap --variant=minbase) as a new user's
#               apt-get would: how many packages it pulls in, how many
#               megabytes they take
#   play        then, in that chroot, played as an ordinary user: a virtual
#               display, a PulseAudio server whose only sink is a null sink, a
#               new game, a few groups selected and removed by mouse clicks;
#               shows the stream as the sound server names it, and the
#               loudness on the sink's monitor per 100 ms next to the click
#               times: sound only just after a click (implies install)
# Prints each step's minutes, and what ctest passed and skipped.
# Usage: scripts/chroot_build.sh [--checks "<check>..."] [--nocheck] [--out <folder>] [release]
#   release    trixie (Debian 13, the default) or bookworm (Debian 12)
#   --checks   the checks above to run (default "lintian autopkgtest"; "" for none)
#   --nocheck  builds without the tests (DEB_BUILD_OPTIONS=nocheck): they never
#              touch what is packaged, so a reproducibility check can leave them out
#   --out      the results folder, default build-deb/<release>; the build's
#              log is build.log there
# Needs root. The clean chroots are kept as tarballs in the cache folder
# (ZORBATRIX_CACHE, default /var/cache/zorbatrix) and made there when missing,
# with mmdebstrap's own default archive; each run unpacks a copy of its own.
# The packages fetched are kept there too (<release>-debs) and handed to the
# next run's chroots.
# The whole script is read before it runs (the braces), so that a checkout
# changing it under a running CI cannot shift what bash reads next.
{
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fail() {
  echo "chroot_build.sh: $*" >&2
  exit 1
}

checks="lintian autopkgtest" nocheck="" out="" release=trixie
while [ $# -gt 0 ]; do
  case "$1" in
    --checks) [ $# -gt 1 ] || fail "--checks needs a list"; checks="$2"; shift 2 ;;
    --nocheck) nocheck=nocheck; shift ;;
    --out) [ $# -gt 1 ] || fail "--out needs a folder"; out="$2"; shift 2 ;;
    -*) fail "unknown option $1" ;;
    *) release="$1"; shift ;;
  esac
done
for check in $checks; do
  case "$check" in
    reproducible | lintian | lint | autopkgtest | install | play) ;;
    *) fail "unknown check $check (reproducible lintian lint autopkgtest install play)" ;;
  esac
done
asked() { [[ " $checks " == *" $1 "* ]]; }
asked play && ! asked install && checks+=" install"
out="$(realpath -m "${out:-$here/build-deb/$release}")"
cache="${ZORBATRIX_CACHE:-/var/cache/zorbatrix}"
debs="$cache/$release-debs"
apt_get="apt-get -o DPkg::Lock::Timeout=600 -q"

# Steps marked with begin and end are timed; at exit, also on a stop or a
# failure, each chroot in mounted[] is unmounted, each folder in made[]
# removed, and a table of the steps' verdicts and minutes printed.
started=$(date +%s) mounted=() made=() report=() step=""
minutes() { awk -v s="$1" -v e="$(date +%s)" 'BEGIN { printf "%5.1f", (e - s) / 60 }'; }
begin() {
  step="$1" step_start=$(date +%s)
  echo "== $release package build: $step"
}
end() {
  report+=("$(printf '%-44s pass %s' "$step" "$(minutes "$step_start")")")
  step=""
}
finish() {
  local status=$?
  [ -z "$step" ] || report+=("$(printf '%-44s FAIL %s' "$step" "$(minutes "$step_start")")")
  leave
  echo "== $release package build: step, verdict, minutes (total $(minutes "$started"))"
  printf '%s\n' "${report[@]}"
  exit "$status"
}
trap finish EXIT
# A stop (Ctrl+C, kill) ends the script through the same clean-up.
trap "exit 130" INT TERM

# Installs what of the tools the machine lacks.
install_tools() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $apt_get update -qq
  DEBIAN_FRONTEND=noninteractive $apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The clean chroot of a variant as a tarball in the cache, made when missing;
# moved into place whole, so a stopped run leaves no half chroot under its name.
clean_tarball() {
  local variant="$1" tarball="$cache/$release-$1.tar"
  exec 8>"$cache/$release.lock"
  flock 8
  if [ ! -s "$tarball" ]; then
    begin "mmdebstrap $release ($variant)"
    install_tools mmdebstrap
    rm -f "$tarball.part.tar"
    mmdebstrap --variant="$variant" "$release" "$tarball.part.tar" >"$cache/$release-$variant.log" 2>&1 ||
      { tail -n 20 "$cache/$release-$variant.log"; exit 1; }
    mv "$tarball.part.tar" "$tarball"
    end
  fi
  exec 8>&-
}

# The kernel's and the devices' file systems a build, a test or a sound server
# needs inside.
mount_into() {
  local root="$1"
  mounted+=("$root")
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  # What is mounted below the chroot's /dev must never show in the host's.
  mount --make-private "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
}
unmount() {
  local root="$1" point
  [ -n "$root" ] || return 0
  for point in dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$root/$point"; then umount "$root/$point" || umount -l "$root/$point"; fi
  done
}

# A fresh copy of a clean chroot (clean_tarball first), mounted, with the
# packages fetched last time handed in again (apt checks each against the
# archive's index, and fetches what changed). Sets root.
unpack() {
  root="$(mktemp -d "$cache/$release-$1.XXXXXX")"
  made+=("$root")
  tar -C "$root" -xf "$cache/$release-$1.tar"
  mount_into "$root"
  mkdir -p "$debs"
  find "$debs" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +
}
# What the chroot fetched is kept for the next run.
keep_debs() { find "$1/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$debs/" {} +; }
# Done with the chroot: unmounted and removed.
leave() {
  local root
  for root in "${mounted[@]}"; do unmount "$root"; done
  for root in "${made[@]}"; do rm -rf "$root"; done
  mounted=() made=()
}

# A command inside as root, with nothing from the caller's environment.
inside() {
  local root="$1"
  shift
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive chroot "$root" sh -c "$*" </dev/null
}
# A command inside as the builder, with no network, as on a build daemon, and
# nothing of the caller's environment but the parallel build's width.
as_builder() {
  local root="$1"
  shift
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent \
    DEB_BUILD_OPTIONS="parallel=${JOBS:-2}${nocheck:+ $nocheck}" \
    unshare --net chroot --userspec=builder:builder "$root" sh -c "$*" </dev/null
}

# Builds the source package in a folder inside the chroot; its log and
# packages go to a results folder.
build_in() {
  local folder="$1" results="$2" status=0
  as_builder "$root" "cd $folder && dpkg-source -x $(basename "$dsc") source >/dev/null &&
    cd source && dpkg-buildpackage -us -uc" >"$results/build.log" 2>&1 || status=$?
  # ctest's verdict, and each test that skipped or failed with its reason.
  grep -E 'tests passed|Test +#[0-9]+: .*(Skipped|Not Run|Failed|Timeout)|^([0-9]+: )?(\[  SKIPPED \]|SKIP)' "$results/build.log" || true
  [ "$status" -eq 0 ] || { tail -n 40 "$results/build.log"; exit "$status"; }
  rm -f "$results"/zorbatrix[_-]*
  cp "$root$folder"/zorbatrix[_-]* "$results/"
}

mkdir -p "$cache" "$out"
[ "$(id -u)" -eq 0 ] || fail "needs root (chroots, mounts)"

clean_tarball buildd
begin "build-depends in a clean chroot"
unpack buildd
folder=/build
asked reproducible && folder=/build/first/zorbatrix
dsc="$(bash "$here/scripts/package.sh" source HEAD "$root$folder")"
inside "$root" "$apt_get update >/dev/null && $apt_get build-dep -y $folder/$(basename "$dsc") >/build/build-depends.log 2>&1 ||
  { tail -n 20 /build/build-depends.log; exit 1; }"
keep_debs "$root"
inside "$root" 'useradd --system --user-group --home-dir /nonexistent --no-create-home builder &&
  chown -R builder:builder /build'
end

begin "dpkg-buildpackage (${nocheck:-every test run})"
build_in "$folder" "$out"
ls -l "$out"
bash "$here/scripts/package.sh" check "$(ls "$out"/zorbatrix_*.deb)"
end
changes="$(ls "$out"/zorbatrix_*.changes)"

if asked reproducible; then
  begin "reproducible (a second build elsewhere)"
  second=/build/second/elsewhere/zbx
  mkdir -p "$out/second"
  bash "$here/scripts/package.sh" source HEAD "$root$second" >/dev/null
  inside "$root" "chown -R builder:builder /build"
  build_in "$second" "$out/second"
  sums() { (cd "$1" && sha256sum zorbatrix*.deb); }
  sums "$out"
  if [ "$(sums "$out")" = "$(sums "$out/second")" ]; then
    echo "reproducible: every package is identical, built in $folder and $second"
  else
    echo "NOT reproducible: the packages differ" >&2
    sums "$out/second" >&2
    if command -v diffoscope >/dev/null; then
      for deb in "$out"/zorbatrix*.deb; do
        diffoscope "$deb" "$out/second/$(basename "$deb")" || true
      done
    fi
    exit 1
  fi
  end
fi

if asked lintian; then
  begin "lintian -EvIL +pedantic"
  inside "$root" "$apt_get install -y --no-install-recommends lintian >/dev/null"
  keep_debs "$root"
  # Debian 12's lintian knows the Standards-Version of its own release
  # only; the package declares Debian 13's, which it calls newer.
  suppress=""
  [ "$release" = bookworm ] && suppress="--suppress-tags newer-standards-version"
  # As the builder, as lintian would rather be run.
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent chroot --userspec=builder:builder "$root" sh -c \
    "lintian --version && cd $folder && lintian -EvIL +pedantic $suppress --fail-on error,warning $(basename "$changes")" \
    </dev/null | tee "$out/lintian.log"
  end
fi

if asked lint; then
  begin "format and clang-tidy (lint.sh)"
  # The Build-Depends are what configuring needs; lint.sh asks git which
  # files are tracked. As CI runs it: root, no locale, no terminal.
  inside "$root" "$apt_get install -y --no-install-recommends git clang-format clang-tidy >/dev/null"
  keep_debs "$root"
  git clone -q "$here" "$root/root/zorbatrix"
  inside "$root" 'cd /root/zorbatrix && cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null &&
    clang-tidy --version | head -n 2 && bash scripts/lint.sh'
  end
fi
leave

if asked autopkgtest; then
  begin "autopkgtest (unshare, clean $release)"
  install_tools autopkgtest uidmap
  # The unshare server maps the testbed's users onto root's subordinate ids.
  for map in /etc/subuid /etc/subgid; do
    grep -q '^root:' "$map" 2>/dev/null || echo "root:1000000:65536" >>"$map"
  done
  rm -rf "$out/autopkgtest"
  # The clean chroot has no package lists and no apt-utils, which autopkgtest
  # needs to hand the built packages to apt: the testbed gets both first.
  autopkgtest --setup-commands 'apt-get update -q && apt-get install -y -q --no-install-recommends apt-utils' \
    --output-dir "$out/autopkgtest" --summary-file "$out/autopkgtest.summary" "$changes" \
    -- unshare --release "$release" --tarball "$cache/$release-buildd.tar" >"$out/autopkgtest.log" 2>&1 ||
    { tail -n 40 "$out/autopkgtest.log"; exit 1; }
  cat "$out/autopkgtest.summary"
  end
fi

if asked install; then
  clean_tarball minbase
  begin "install into a clean minimal $release"
  unpack minbase
  deb="$(ls "$out"/zorbatrix_*.deb)"
  cp "$deb" "$root/tmp/"
  inside "$root" "$apt_get update -q >/dev/null"
  count() { inside "$root" "dpkg-query -f '\${binary:Package}\n' -W" | wc -l; }
  kib() { inside "$root" "dpkg-query -f '\${Installed-Size}\n' -W" | awk '{s += $1} END {print s}'; }
  packages_before="$(count)" kib_before="$(kib)"
  inside "$root" "$apt_get install -y /tmp/$(basename "$deb")" >"$out/install.log" 2>&1 ||
    { cat "$out/install.log"; exit 1; }
  keep_debs "$root"
  grep -E 'newly installed|additional disk space' "$out/install.log"
  echo "packages pulled in: $(($(count) - packages_before)) (the game's included)"
  echo "installed size: $((($(kib) - kib_before) / 1024)) MiB (dpkg's Installed-Size sums)"
  end
fi

if asked play; then
  begin "play with sound (PulseAudio, null sink)"
  inside "$root" "$apt_get install -y --no-install-recommends xvfb xdotool pulseaudio pulseaudio-utils" >"$out/play-tools.log" 2>&1 ||
    { cat "$out/play-tools.log"; exit 1; }
  keep_debs "$root"
  inside "$root" "id player >/dev/null 2>&1 || useradd -m player"
  # Everything below runs inside as the player; the recording is read back here.
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin chroot "$root" su - player -s /bin/bash -c 'bash -s' <<'INSIDE'
set -euo pipefail
export XDG_RUNTIME_DIR="/tmp/runtime-player" DISPLAY=:77
rm -rf "$XDG_RUNTIME_DIR" ~/play && mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir ~/play
cd ~/play
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
pulseaudio -n --daemonize=no --exit-idle-time=-1 -L "module-null-sink sink_name=cues" \
  -L module-native-protocol-unix >pulseaudio.log 2>&1 &
pids+=($!)
Xvfb :77 -screen 0 1024x768x24 -nolisten tcp >xvfb.log 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.2; done
pactl set-default-sink cues

/usr/games/zorbatrix >game.log 2>&1 &
pids+=($!)
window="$(timeout 20 xdotool search --sync --name '^Zorbatrix')"
parec -d cues.monitor --latency-msec=20 --format=s16le --rate=48000 --channels=2 >monitor.raw &
pids+=($!)
# The recording starts when the server says so, not when parec does: the
# first sample's time is the clock less what has arrived by then. The size is
# read before the clock: what arrives between the two can then only make a
# cue look later than it was, never earlier than its click.
until [ -s monitor.raw ]; do sleep 0.02; done
arrived="$(stat -c %s monitor.raw)"
echo "$(date +%s.%N) $arrived" >start
sleep 1.5

# A new game: F2 to the window under the pointer (no window manager here).
echo "$(date +%s.%N) F2 (new game)" >>clicks
xdotool mousemove --window "$window" 300 300 key F2
sleep 1.5
# The bottom row's balls, from the left: the field starts at (24, 40) in the
# window, the balls are 45 pixels square.
for column in 0 2 4; do
  x=$((24 + 2 + 22 + 45 * column)) y=$((40 + 2 + 499 + 22))
  for click in select remove; do
    echo "$(date +%s.%N) $click column $column" >>clicks
    xdotool mousemove --window "$window" "$x" "$y" click 1
    [ "$click" = remove ] || { [ -s sink-inputs ] || pactl list sink-inputs >sink-inputs; }
    sleep 2
  done
done
sleep 3
kill -INT "${pids[3]}"
sleep 0.5
echo "== the game's output (nothing expected)"
cat game.log
INSIDE

  home="$root/home/player/play"
  echo "== pactl list sink-inputs (while the cues play)"
  grep -E 'Sink Input|application.name|media.name|media.role|application.process.binary' "$home/sink-inputs" ||
    fail "no stream seen"

  echo "== RMS per 100 ms on the null sink's monitor (full scale 32768)"
  python3 - "$home" <<'PY'
import array, sys
home = sys.argv[1]
clock, arrived = open(f"{home}/start").read().split()
start = float(clock) - int(arrived) / (48000 * 2 * 2)
clicks = [(float(t) - start, " ".join(rest)) for t, *rest in (l.split() for l in open(f"{home}/clicks"))]
samples = array.array("h", open(f"{home}/monitor.raw", "rb").read())
window = 48000 * 2 // 10  # 100 ms of stereo frames
quiet, loud = [], []
for i in range(len(samples) // window):
    chunk = samples[i * window:(i + 1) * window]
    rms = (sum(s * s for s in chunk) / len(chunk)) ** 0.5
    t = i / 10
    after = [c for c in clicks if 0 <= t + 0.1 - c[0] <= 1.0]
    (loud if rms > 1 else quiet).append((t, rms, after))
for t, rms, _ in loud:
    near = [f"{name} at {c:.2f}s" for c, name in clicks if 0 <= t + 0.1 - c <= 1.0]
    print(f"{t:6.1f}s  RMS {rms:8.1f}  after: {', '.join(near) or 'NO CLICK'}")
print(f"{len(loud)} windows with sound, {len(quiet)} silent (max RMS {max((r for _, r, _ in quiet), default=0):.2f})")
print("clicks: " + "; ".join(f"{name} {c:.2f}s" for c, name in clicks))
stray = [t for t, _, after in loud if not after]
sys.exit(1 if stray or not loud else 0)
PY
  end
fi
exit
}
