# Where the game lives for a player, shared by run.sh and the installed
# launcher (which carries a copy of these functions). POSIX sh, to be sourced.
# The game keeps "HiScore.dat" and its sounds in that folder by bare name.

# The player's home folder: $HOME, or the user database's entry when HOME is
# unset, empty, relative or the root itself. Fails rather than answer a
# folder at the top of the file system.
zorbatrix_home() {
  for _home in "${HOME:-}" "$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6)"; do
    case $_home in
      /*[!/]*) printf '%s\n' "$_home"; return 0 ;;
    esac
  done
  return 1
}

# Gives the game and the libraries it loads (the sound server's client asks
# too) the home folder found above when HOME itself is no use.
zorbatrix_settle_home() {
  if _found=$(zorbatrix_home) && [ "$_found" != "${HOME:-}" ]; then
    HOME=$_found
    export HOME
  fi
}

# $XDG_DATA_HOME/zorbatrix, or ~/.local/share/zorbatrix; a relative
# XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
zorbatrix_game_folder() {
  case ${XDG_DATA_HOME:-} in
    /*) _data=$XDG_DATA_HOME ;;
    *) _data=$(zorbatrix_home)/.local/share || return 1 ;;
  esac
  printf '%s\n' "${_data%/}/zorbatrix"
}

# Copies each cue of folder $1 into folder $2 unless $2 already holds a file
# of that name: sounds a player put there are theirs. The copy is made aside
# and linked into place, so two starts at once never see half a file and a
# file that appears meanwhile is never replaced.
zorbatrix_give_cues() {
  for _cue in "$1"/*.wav; do
    [ -f "$_cue" ] || continue
    _target=$2/${_cue##*/}
    if [ -e "$_target" ] || [ -L "$_target" ]; then continue; fi
    _part=$_target.part.$$
    # A cue that cannot be copied is a silent cue, not a reason to stay closed.
    cp "$_cue" "$_part" || { rm -f "$_part"; continue; }
    ln "$_part" "$_target" 2>/dev/null || { [ -e "$_target" ] || mv "$_part" "$_target"; }
    rm -f "$_part"
  done
}

# Prints the game folder after making it and giving it the missing cues of
# folder $1; says why on stderr and fails when there is no home to put it in.
zorbatrix_prepare_folder() {
  if ! _folder=$(zorbatrix_game_folder); then
    echo "zorbatrix: cannot find your home folder: HOME is not set and the user database has none for you" >&2
    return 1
  fi
  mkdir -p "$_folder" || return 1
  zorbatrix_give_cues "$1" "$_folder"
  printf '%s\n' "$_folder"
}
