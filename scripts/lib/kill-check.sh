# shellcheck shell=bash
# What scripts/kill-test demands of the stores after each kill. Needs display.sh; $storage and $journal set.
#
# A copy of the stores ("rows", "settings", "ink", and "all" of them) is what the user was shown as saved.
# After a kill the stores must hold that copy, changed only by the actions begun since it was made, and by
# each of those wholly or not at all.

rows_sql="SELECT Id, Label, _Date, X, Y, Now, Zindex, Layer, Value, quote(Memo), quote(Text), quote(Link)
  FROM MyData ORDER BY Id"
settings_sql="SELECT category || '.' || name, value FROM settings
  WHERE category = 'label_name' OR name GLOB '*Label*_list' ORDER BY 1"

# ask_live DB SQL: reads beside the running app, never writing.
ask_live() { sqlite3 -readonly -cmd '.timeout 3000' "$storage/db/$1" "$2"; }
# ask DB SQL: after a kill. The first read rolls back what a kill left unfinished, as the app's next open would.
ask() { sqlite3 -bail -cmd '.timeout 3000' "$storage/db/$1" "$2"; }

ink_hashes() {
  [ -d "$storage/InkData" ] || return 0
  (cd "$storage/InkData" && find . -name '*.ink' -print0 | sort -z | xargs -0 -r sha1sum)
}

# snapshot DIR [READER]
snapshot() {
  local read=${2:-ask_live}
  mkdir -p "$1"
  "$read" MyDatabase.db "$rows_sql" >"$1/rows" && "$read" calendar_settings.db "$settings_sql" >"$1/settings" &&
    ink_hashes >"$1/ink" && cat "$1/rows" "$1/settings" "$1/ink" >"$1/all"
}

# The journal's lines since the last copy, or since the last start.
since_copy() { tac "$journal" | sed '/^saved\t/q' | tac | grep '^begin' || true; }
since_start() { tac "$journal" | sed '/^start\t/q' | tac | grep '^begin' || true; }
last_copy() { grep '^saved' "$journal" | tail -n 1 | cut -f 2; }

utf16_length() { printf %s "$1" | iconv -f UTF-8 -t UTF-16LE | wc -c | awk '{ print $1 / 2 }'; }

# Each stamp list is stored as the lengths of its entries and their texts: they must belong together.
expect_whole_lists() { # SETTINGS WHEN
  local list index value sum=0 length
  for list in emoji text favEmoji favText; do
    index=$(sed -n "s/^null\.${list}LabelIndex_list|//p" "$1")
    value=$(sed -n "s/^null\.${list}LabelValue_list|//p" "$1")
    sum=$(tr ',' '\n' <<<"$index" | awk '{ s += $1 } END { print s + 0 }')
    length=$(utf16_length "$value")
    [ "$sum" = "$length" ] || fail "the $list stamp list is torn $2: lengths '$index' for '$value'"
  done
}

# Label names as they are once the names typed since the start are stored, and the rest as they were.
renamed_settings() { # OLD_SETTINGS
  local label name
  cp "$1" "$work/renamed"
  while IFS=$'\t' read -r _ _ label name; do
    sed -i "s/^label_name\.$label|.*/label_name.$label|$name/" "$work/renamed"
  done < <(since_start | grep $'^begin\trename' || true)
  grep '^label_name' "$work/renamed"
}

lists_of() { grep -v '^label_name' "$1" || true; }

# Stored as a save would store what was typed since the start: the new label names, and the stamp lists
# whole and, unless stamps were typed or pinned, as they were where they were stored at all.
is_new_settings() { # OLD NOW
  diff <(renamed_settings "$1") <(grep '^label_name' "$2") >/dev/null || return 1
  since_start | grep -q $'^begin\t\(typed\|favourite\)' && return 0
  diff <(lists_of "$1") <(lists_of "$2" | grep -F -f <(lists_of "$1" | cut -d '|' -f 1 | sed 's/$/|/')) >/dev/null
}

# A settings save stores every change or none; nothing else writes the names and lists.
expect_old_or_new_settings() { # OLD NOW QUIT_DONE QUIT_BEGUN WHEN
  if [ "$4" = no ]; then
    cmp -s "$1" "$2" || fail "the settings changed without a save $5:$(diff "$1" "$2")"
    return 0
  fi
  expect_whole_lists "$2" "$5"
  if [ "$3" = yes ]; then
    is_new_settings "$1" "$2" || fail "the settings are not all that was changed $5:$(diff "$1" "$2")"
  else
    cmp -s "$1" "$2" || is_new_settings "$1" "$2" || fail "the settings are neither old nor new $5:$(diff "$1" "$2")"
  fi
}

# Rows: each one copied is there as it was, or as an action begun since has made it; each new one is what
# such an action makes; text labels that join form whole periods.
expect_old_or_new_rows() { # OLD NOW WHEN
  local -A old now memo_to takeback
  local inserts=() flux=no line id kind a b field ours
  while IFS= read -r line; do old[${line%%|*}]=$line; done <"$1"
  while IFS= read -r line; do now[${line%%|*}]=$line; done <"$2"
  while IFS=$'\t' read -r _ kind a b; do
    case $kind in
    label) inserts+=("$a") ;;
    stamp) inserts+=(stamp) flux=yes ;;
    memo) memo_to[$a]=$b ;;
    takeback) takeback[$a]=1 flux=yes ;;
    esac
  done < <(since_copy)
  for id in "${!old[@]}"; do
    IFS='|' read -ra a <<<"${old[$id]}"
    if [ -z "${now[$id]+set}" ]; then
      [ -n "${takeback[$id]+set}" ] || { [ $flux = yes ] && [ "${a[1]}" = 10 ]; } ||
        fail "row $id was lost $3: ${old[$id]}"
      continue
    fi
    [ "${now[$id]}" = "${old[$id]}" ] && continue
    IFS='|' read -ra b <<<"${now[$id]}"
    [ -n "${memo_to[$id]+set}" ] && [ "${b[9]}" = "'${memo_to[$id]}'" ] && a[9]=${b[9]}
    [ $flux = yes ] && [ "${a[1]}" = 10 ] && a[6]=${b[6]}
    [ "$(IFS='|' && echo "${a[*]}")" = "${now[$id]}" ] ||
      fail "row $id is neither as it was nor as the action begun made it $3: ${old[$id]} became ${now[$id]}"
  done
  for id in "${!now[@]}"; do
    [ -n "${old[$id]+set}" ] && continue
    IFS='|' read -ra b <<<"${now[$id]}"
    ours=-1
    for field in "${!inserts[@]}"; do
      if [ "${inserts[$field]}" = "${b[1]}" ] || { [ "${inserts[$field]}" = stamp ] && [[ ${b[1]} =~ ^(10|20)$ ]]; }; then
        ours=$field
        break
      fi
    done
    # Taking back a text label puts back the one that it replaced.
    [ "$ours" -ge 0 ] && [ "${b[9]}" = NULL ] || { [ ${#takeback[@]} -gt 0 ] && [ "${b[1]}" = 10 ]; } ||
      fail "row $id is none that an action begun would make $3: ${now[$id]}"
    [ "$ours" -ge 0 ] && unset "inserts[$ours]"
  done
  line=$(ask MyDatabase.db "SELECT a.Id, a.Zindex FROM MyData a WHERE a.Label = 10 AND a.Zindex !=
    (SELECT CASE WHEN p AND n THEN 2 WHEN n THEN 1 WHEN p THEN 3 ELSE 0 END FROM (SELECT
      EXISTS(SELECT 1 FROM MyData b WHERE b.Label = 10 AND b.Text = a.Text AND b.Value = a.Value AND b.Y = a.Y
        AND date(b._Date) = date(a._Date, '-1 day')) AS p,
      EXISTS(SELECT 1 FROM MyData b WHERE b.Label = 10 AND b.Text = a.Text AND b.Value = a.Value AND b.Y = a.Y
        AND date(b._Date) = date(a._Date, '+1 day')) AS n))")
  [ -z "$line" ] || fail "text labels on adjacent days do not form whole periods $3: $line"
}

# expect_old_or_new WHEN STATUS: the app's exit status tells a kill (137) from its own quit.
expect_old_or_new() {
  local old now quit_begun=no quit_done=no
  old=$(last_copy)
  now=$work/after
  rm -rf "$now"
  snapshot "$now" ask || fail "the stores cannot be read $1"
  # A quit that the user did not ask for is a save all the same.
  { since_copy | grep -q $'^begin\tquit' || [ "$2" = 0 ]; } && quit_begun=yes
  [ "$2" = 0 ] && quit_done=yes
  expect_old_or_new_rows "$old/rows" "$now/rows" "$1"
  expect_old_or_new_settings "$old/settings" "$now/settings" $quit_done $quit_begun "$1"
  if since_copy | grep -q $'^begin\tink'; then
    # Each day file is old or new, and new ones read whole, which expect_whole_stores sees to.
    return 0
  fi
  diff "$old/ink" "$now/ink" >/dev/null || fail "a day file changed with no ink drawn $1:$(diff "$old/ink" "$now/ink")"
}

# expect_unchanged_start WHEN: a start keeps what the stores held, and what it shows is saved.
expect_unchanged_start() {
  local copy=$work/start.$1
  for _ in {1..20}; do
    rm -rf "$copy" "$copy.new"
    snapshot "$copy.new" && sleep 0.1 && snapshot "$copy" && cmp -s "$copy/all" "$copy.new/all" && break
  done
  if [ -d "$work/after" ]; then
    diff "$work/after/all" "$copy/all" >/dev/null || fail "the start after kill $1 changed the stores:$(diff "$work/after/all" "$copy/all")"
  fi
  printf 'start\t%s\nsaved\t%s\n' "$1" "$copy" >>"$journal"
}
