#!/usr/bin/env bash
# Shows that the kill test's checker takes what an action may leave and rejects what a kill must never
# leave, on small stores made by hand: tests/tools/kill-check-cases.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/packages.sh
source scripts/lib/display.sh
source scripts/lib/kill-check.sh
need_packages sqlite3
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
storage=$base/storage
work=$base/work
journal=$work/journal

row() { # ID LABEL DAY ZINDEX TEXT
  echo "INSERT INTO MyData VALUES($1, $2, '2026-12-$3T00:00:00.000', 0.5, 0.375, '2026-12-29T11:24:10.080', $4, NULL, 6, NULL, $5, NULL);"
}
name() { echo "UPDATE settings SET value = '$2' WHERE category = 'label_name' AND name = '$1';"; }
setting() { echo "UPDATE settings SET value = '$2' WHERE name = '$1';"; }

# Stores as an acknowledged copy left them: a colour label, a text label over two days, two names, two
# stamp lists and a day file.
make_stores() {
  rm -rf "$storage" "$work"
  mkdir -p "$storage/db" "$storage/InkData/2026/12" "$work"
  sqlite3 "$storage/db/MyDatabase.db" "CREATE TABLE MyData(Id INTEGER PRIMARY KEY AUTOINCREMENT, Label INTEGER,
    _Date DATE, X REAL, Y REAL, Now DATE, Zindex INTEGER, Layer INTEGER, Value INTEGER, Memo TEXT, Text TEXT,
    Link TEXT); $(row 1 0 16 NULL NULL) $(row 2 10 27 1 "'Trip'") $(row 3 10 28 3 "'Trip'")"
  sqlite3 "$storage/db/calendar_settings.db" "CREATE TABLE settings(id INTEGER PRIMARY KEY, name TEXT,
    category TEXT, value TEXT); INSERT INTO settings(name, category, value) VALUES ('0', 'label_name', 'Jog'),
    ('1', 'label_name', 'Walk'), ('textLabelIndex_list', 'null', '9,'), ('textLabelValue_list', 'null', '1Birthday'),
    ('emojiLabelIndex_list', 'null', '3,'), ('emojiLabelValue_list', 'null', '0😀')"
  echo old >"$storage/InkData/2026/12/01.ink"
  snapshot "$work/copy"
  printf 'start\t1\nsaved\t%s\n' "$work/copy" >"$journal"
}

# Verdict, what befell the app (137 killed, 0 quit), the actions begun since the copy, statements on the
# items and on the settings, and a command on the files.
cases=(
  "take|137|||||"
  "take|137|begin\tlabel\t3|$(row 4 3 16 NULL NULL)|||"
  "reject|137|begin\tlabel\t3|$(row 4 2 16 NULL NULL)|||"
  "reject|137|begin\tlabel\t3|$(row 4 3 16 NULL NULL) $(row 5 3 17 NULL NULL)|||"
  "reject|137||DELETE FROM MyData WHERE Id = 1|||"
  "take|137|begin\ttakeback\t1|DELETE FROM MyData WHERE Id = 1|||"
  "take|137|begin\ttakeback\t3|DELETE FROM MyData WHERE Id = 3; $(row 4 10 28 0 "'Walk'") UPDATE MyData SET Zindex = 0 WHERE Id = 2|||"
  "reject|137|begin\ttakeback\t1|$(row 4 0 16 NULL NULL)|||"
  "take|137|begin\tmemo\t1\tall of it|UPDATE MyData SET Memo = 'all of it' WHERE Id = 1|||"
  "reject|137|begin\tmemo\t1\tall of it|UPDATE MyData SET Memo = 'all of' WHERE Id = 1|||"
  "reject|137|begin\tmemo\t1\tall of it|UPDATE MyData SET Memo = 'all of it' WHERE Id = 2|||"
  "take|137|begin\tstamp\ttext|$(row 4 10 29 3 "'Trip'") UPDATE MyData SET Zindex = 2 WHERE Id = 3|||"
  "reject|137|begin\tstamp\ttext|$(row 4 10 29 3 "'Trip'")|||"
  "reject|137|begin\tstamp\ttext|UPDATE MyData SET Zindex = 0 WHERE Id = 3|||"
  "reject|137|begin\trename\t0\tRun||$(name 0 Run)||"
  "take|0|begin\trename\t0\tRun\nbegin\tquit||$(name 0 Run)||"
  "reject|0|begin\trename\t0\tRun\nbegin\tquit||||"
  "take|137|begin\trename\t0\tRun\nbegin\tquit||||"
  "reject|137|begin\trename\t0\tRun\nbegin\trename\t1\tSwim\nbegin\tquit||$(name 0 Run)||"
  "reject|0|begin\ttyped\ttext\tk1\nbegin\tquit||$(setting textLabelIndex_list 9,3,)||"
  "take|0|begin\ttyped\ttext\tk1\nbegin\tquit||$(setting textLabelIndex_list 9,3,) $(setting textLabelValue_list 1Birthday1k1)||"
  "reject|0|begin\tquit||$(setting emojiLabelIndex_list 3,3,) $(setting emojiLabelValue_list 0😀0😀)||"
  "reject|137||||echo new >\"\$storage/InkData/2026/12/01.ink\"|"
  "take|137|begin\tink|||echo new >\"\$storage/InkData/2026/12/01.ink\"|"
)

wrong=0
for entry in "${cases[@]}"; do
  IFS='|' read -r verdict status begun items settings files _ <<<"$entry"
  make_stores
  [ -z "$begun" ] || printf '%b\n' "$begun" >>"$journal"
  [ -z "$items" ] || sqlite3 "$storage/db/MyDatabase.db" "$items"
  [ -z "$settings" ] || sqlite3 "$storage/db/calendar_settings.db" "$settings"
  [ -z "$files" ] || eval "$files"
  if (expect_old_or_new "in this case" "$status") 2>"$work/said"; then got=take; else got=reject; fi
  if [ "$got" != "$verdict" ]; then
    echo "The checker would $got, not $verdict: $entry ($(cat "$work/said"))" >&2
    ((++wrong))
  fi
done
[ $wrong = 0 ] || fail "the kill test's checker went wrong in $wrong cases"
echo "The kill test's checker took and rejected what it should."
