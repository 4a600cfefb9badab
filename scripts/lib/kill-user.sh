# shellcheck shell=bash
# The user that scripts/kill-test kills the app under. Needs display.sh and kill-check.sh.
#
# Each action is written to the journal before it is done ("begin KIND ARGS...", tab-separated), and once the
# stores show it, the stores are copied and "saved COPY" follows, so that after a kill the checker can demand
# that copy and allow whatever the actions begun since then may have left. Every action starts and ends on the
# month of a 720 × 1280 window. Each xdotool command lets go of every key it presses; only a stroke holds the
# button from one command to the next.

# The month's grid: a day's centre, and where the pop-up's card centres when a label lands in each row.
day_x() { echo $((72 + 96 * $1)); }
day_y() { echo $((494 + 96 * $1)); }
card_y=(832 928 352 448 544)
# The week strip of the input scenes, and their bar at the bottom.
strip_y=144
declare -A bar_x=([ink]=268 [emoji]=445 [text]=622)
# A dragged label or stamp lands under the head of its pin, this far above the pointer.
pin=62
stamp_pin=78

journal() {
  local IFS=$'\t'
  echo "$*" >>"$journal"
}

# acknowledge: copies the stores, once they have stood still for a moment.
acknowledge() {
  local copy=$work/acked.$kill.$((++acks))
  snapshot "$copy.new" && sleep 0.2 && snapshot "$copy" && cmp -s "$copy/all" "$copy.new/all" || return 0
  journal saved "$copy"
}

last_id() { ask_live MyDatabase.db 'SELECT ifnull(max(Id), 0) FROM MyData'; }

# await WHAT COMMAND...: for at most two seconds.
await() {
  shift
  for _ in {1..20}; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

grew_past() { [ "$(last_id)" -gt "$1" ]; }
row_gone() { [ -z "$(ask_live MyDatabase.db "SELECT Id FROM MyData WHERE Id = $1")" ]; }
memo_is() { [ "$(ask_live MyDatabase.db "SELECT Memo FROM MyData WHERE Id = $1")" = "$2" ]; }

drag() { # FROM_X FROM_Y TO_X TO_Y
  xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mousemove "$1" $(($2 - 20)) sleep 0.05 \
    mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.05 mousemove "$3" "$4" sleep 0.1 mouseup 1
}

back() { xdotool mousemove 60 40 click 1 sleep 0.8; }

# The pop-up after something landed: keep it, take it back, or give it a memo.
answer_popup() { # ID CARD_Y
  local text
  sleep 0.6
  case $((RANDOM % 3)) in
  0)
    journal begin takeback "$1"
    xdotool mousemove 240 $(($2 + 180)) click 1
    await "the row to go" row_gone "$1" && acknowledge
    ;;
  1)
    text="memo $kill.$((++step)) of the killing user, $RANDOM words long and typed key by key"
    journal begin memo "$1" "$text"
    xdotool mousemove 360 $(($2 + 60)) click 1 sleep 0.9 type --delay 4 "$text"
    back
    await "the memo" memo_is "$1" "$text" && acknowledge
    ;;
  *) xdotool mousemove 480 $(($2 + 180)) click 1 sleep 0.4 ;;
  esac
}

drop_label() {
  local label=$((RANDOM % 6)) column=$((RANDOM % 7)) row=$((RANDOM % 5)) before
  before=$(last_id) || return 0
  journal begin label "$label"
  drag $((120 + 96 * label)) 1106 "$(day_x $column)" $(($(day_y $row) + pin))
  await "the label's row" grew_past "$before" || return 0
  acknowledge
  answer_popup "$(last_id)" "${card_y[$row]}"
}

# In the emoji or text scene at today: perhaps type a new stamp or pin one as a favourite, then drop one on a
# day of today's week. The first stamps are dropped most, so that text labels join into periods.
drop_stamp() {
  local kind=$1 before entry slot
  xdotool mousemove 540 40 click 1 sleep 1 mousemove "${bar_x[$kind]}" 1130 click 1 sleep 1.4
  if ((RANDOM % 3 == 0)); then
    entry="k$kill.$((++step))"
    journal begin typed "$kind" "$entry"
    xdotool mousemove 576 248 click 1 sleep 0.6 mousemove 335 384 click 1 type "$entry"
    xdotool mousemove $((132 + 57 * (RANDOM % 10))) 527 click 1 mousemove 358 650 click 1 sleep 0.6
  fi
  if ((RANDOM % 3 == 0)); then
    slot=$((RANDOM % 7))
    journal begin favourite "$kind" "$slot"
    if ((RANDOM % 2)); then
      drag "$(day_x $((RANDOM % 7)))" 542 "$(day_x "$slot")" $((398 + stamp_pin))
    else
      drag "$(day_x "$slot")" 398 576 $((248 + stamp_pin))
    fi
    sleep 0.3
  fi
  before=$(last_id) || return 0
  journal begin stamp "$kind"
  drag "$(day_x $((RANDOM % 5 % 3)))" 542 "$(day_x $((RANDOM % 7)))" $((strip_y + stamp_pin))
  if await "the stamp's row" grew_past "$before"; then
    acknowledge
    answer_popup "$(last_id)" 448
  fi
  back
}

# The only action whose button stays down from one command to the next.
stroke() {
  local x=$((40 + RANDOM % 300)) y=$((360 + RANDOM % 600)) step
  holds_button=1
  xdotool mousemove $x $y mousedown 1
  for step in 1 2 3 4 5 6 7 8; do xdotool mousemove $((x + step * 40)) $((y + RANDOM % 80)); done
  xdotool mouseup 1
  holds_button=
}

# Ink on a day of some month, then on other days of its week, which may lie in the months beside it.
draw_ink() {
  local moves
  for ((moves = RANDOM % 5; moves > 0; --moves)); do
    xdotool key "$( ((moves % 2)) && echo a || echo d)" sleep 0.5
  done
  journal begin ink
  xdotool mousemove "$(day_x $((RANDOM % 7)))" "$(day_y $((RANDOM % 6)))" click 1 sleep 1 \
    mousemove "${bar_x[ink]}" 1130 click 1 sleep 1
  stroke
  for ((moves = RANDOM % 3; moves > 0; --moves)); do
    xdotool mousemove "$(day_x $((RANDOM % 7)))" $strip_y click 1 sleep 0.5
    stroke
  done
  sleep 0.$((RANDOM % 9))
  back
  acknowledge
}

rename_label() {
  local label=$((RANDOM % 6)) name="n$kill.$((++step))"
  xdotool key l sleep 1 mousemove $((120 + 96 * label)) 240 click 1 sleep 0.4
  journal begin rename "$label" "$name"
  xdotool key ctrl+a type "$name"
  sleep 0.3
  back
}

# use_it KILL: until it is stopped with SIGTERM, or until it has asked the app to quit. It stops between two
# commands, since bash runs the trap once the command under way has ended, and lets go of the button.
use_it() {
  set +e
  kill=$1
  step=0
  acks=0
  holds_button=
  trap '[ -z "$holds_button" ] || xdotool mouseup 1; exit 0' TERM
  xdotool mousemove 360 1270 sleep 0.3
  while :; do
    case $((RANDOM % 11)) in
    0 | 1 | 2 | 3) drop_label ;;
    4 | 5) drop_stamp text ;;
    6) drop_stamp emoji ;;
    7 | 8) draw_ink ;;
    9) rename_label ;;
    10)
      journal begin quit
      xdotool key ctrl+q
      return
      ;;
    esac
    xdotool mousemove 360 1270
  done
}
