# shellcheck shell=bash
# Checks an installed tree of the game: sourced, then `check_installed_tree PREFIX` (the
# folder that holds games/ and share/, such as /usr). Says what is wrong on standard error
# and returns non-zero; changes the tree's teams.lge to see that the game reads it.
# Used by tests/e2e/install_test.sh (cmake --install) and tools/check-package.sh (the
# Debian package).

# Every file an installation must have, relative to the prefix.
INSTALLED_FILES=(
  games/ravoliiga
  lib/games/ravoliiga/ravoliiga-terminal.so
  share/games/ravoliiga/teams.lge
  share/games/ravoliiga/teams.div
  share/games/ravoliiga/strenght.lge
  share/games/ravoliiga/strenght.div
  share/games/ravoliiga/manager.lst
  share/games/ravoliiga/halli.lst
  share/games/ravoliiga/ravo26.pal
  share/games/ravoliiga/ravo26.kuv
  share/games/ravoliiga/zadazu.pal
  share/games/ravoliiga/zadazu.kuv
  share/locale/en/LC_MESSAGES/ravoliiga.mo
  share/man/man6/ravoliiga.6.gz
  share/applications/ravoliiga.desktop
  share/icons/hicolor/64x64/apps/ravoliiga.png
  share/icons/hicolor/128x128/apps/ravoliiga.png
  share/doc/ravoliiga/copyright
  share/doc/ravoliiga/changelog.gz
)

tree_problem() {
  echo "installed tree: $*" >&2
  TREE_OK=0
}

# The width and height of a PNG file, from its header, as "W H".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

check_installed_tree() {
  local root=$1 f size page bin work
  TREE_OK=1
  for f in "${INSTALLED_FILES[@]}"; do
    [ -s "$root/$f" ] || tree_problem "missing or empty: $f"
  done
  ((TREE_OK)) || return 1
  bin=$root/games/ravoliiga
  [ -x "$bin" ] || tree_problem "games/ravoliiga is not executable"
  # The terminal front end, loaded by the game when it takes a terminal: every library it
  # needs is there.
  local module=$root/lib/games/ravoliiga/ravoliiga-terminal.so
  if ldd "$module" 2>&1 | grep -q 'not found'; then
    tree_problem "the terminal front end lacks libraries: $(ldd "$module" | grep 'not found' | head -n 3)"
  fi

  # The manual page: clean for groff, and every option of --help described in it.
  page=$(gzip -dc "$root/share/man/man6/ravoliiga.6.gz") || tree_problem "the manual page is not gzip"
  [ -z "$(groff -man -ww -z <<<"$page" 2>&1)" ] || tree_problem "groff warns on the manual page: $(groff -man -ww -z <<<"$page" 2>&1 | head -n 3)"
  local rendered options
  rendered=$(groff -man -Tascii -P-cbou <<<"$page" 2>/dev/null)
  options=$("$bin" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || tree_problem "--help names no option"
  for f in $options; do
    grep -Eq -- "^       $f( |,|$)" <<<"$rendered" || tree_problem "the manual page has no entry for $f"
  done

  # The desktop entry starts the game in a terminal, from the games menu, with the icon.
  local desktop=$root/share/applications/ravoliiga.desktop
  for f in 'Type=Application' 'Exec=ravoliiga' 'Icon=ravoliiga' 'Terminal=true'; do
    grep -qx "$f" "$desktop" || tree_problem "the desktop entry lacks $f"
  done
  grep -Eq '^Categories=(.*;)?Game;' "$desktop" || tree_problem "the desktop entry is not in the Game category"
  for size in 64 128; do
    f=$root/share/icons/hicolor/${size}x${size}/apps/ravoliiga.png
    [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || tree_problem "$f is not a PNG"
    [ "$(png_size "$f")" = "$size $size" ] || tree_problem "$f is $(png_size "$f"), not $size x $size"
  done
  gzip -t "$root/share/doc/ravoliiga/changelog.gz" || tree_problem "the changelog is not gzip"

  # The game, started from an empty folder, reads the tree's data and reaches the main
  # menu; a club renamed in the tree shows that the data came from there.
  sed -i '1s/.*/"Testaaja"/' "$root/share/games/ravoliiga/teams.lge"
  work=$(mktemp -d)
  # (the input ends after the menu, so the game's status is not 0)
  # RETURN to every question but the summer's training strategy, which needs a choice.
  # (in Finnish, whatever the caller's locale)
  (cd "$work" && { yes '' | head -n 12; echo 3; yes '' | head -n 30; } |
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$bin" --seed 1 >out 2>err) || true
  grep -q 'TEE VALINTASI' "$work/out" || tree_problem "no main menu from $work: $(tail -n 3 "$work/err")"
  grep -q 'Testaaja' "$work/out" || tree_problem "the game did not read the tree's teams.lge"
  # In English from the catalogue beside the program: the tree's, with the menu's question
  # changed, is the one read.
  local mo=$root/share/locale/en/LC_MESSAGES/ravoliiga.mo
  { msgunfmt "$mo" | sed '/^msgid "TEE VALINTASI, MANAGERI... "$/{n;s/.*/msgstr "TREE CHOICE... "/}' |
    msgfmt -o "$work/changed.mo" - && cp "$work/changed.mo" "$mo"; } ||
    tree_problem "cannot change the tree's catalogue"
  (cd "$work" && { yes '' | head -n 12; echo 3; yes '' | head -n 30; } |
    env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=en_US.UTF-8 "$bin" --seed 1 >out 2>err) || true
  grep -q 'TREE CHOICE' "$work/out" ||
    tree_problem "the game in English did not read the tree's catalogue: $(tail -n 3 "$work/err")"
  grep -q "It's summer, time to decide" "$work/out" ||
    tree_problem "no English screens from the tree's catalogue"
  rm -rf "$work"
  ((TREE_OK))
}
