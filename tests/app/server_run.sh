#!/usr/bin/env bash
# Scripted runs of the executable against the development server on loopback: a new player goes from the
# launch through the start-up into the tutorial, names the account and skips the save-data popup into the
# main menu; a second run on the same data goes straight to the main menu.
# Usage: server_run.sh TOLVEX TOLVEX_SERVER
set -euo pipefail
tolvex=$1
server=$2
dir=$(mktemp -d)
coproc SERVER { exec "$server" --port 0 --data-dir "$dir/server"; }
trap 'kill "$SERVER_PID" 2>/dev/null || true; rm -rf "$dir"' EXIT
read -r line <&"${SERVER[0]}"
port=${line##*:}
cat > "$dir/first" <<'SCRIPT'
wait 8
tap
tap
tap
tap
tap
tap
tap
tap
tap
tap Canvas/tutorialpage/Panel_Page0/Button_OpenItems
wait 1.3
wait 15
tap
tap Canvas/tutorialpage/Panel_Page1/Button_CheckMessages
tap Canvas/tutorialpage/Panel_Page2/ScrollRect_Messages/Panel_MessageItemContainer/Panel_EmailItem/Panel_NewMessage/Button_Open
type Canvas/tutorialpage/Panel_Page3/InputField_EnterName "Trader Joe"
wait 1
tap Canvas/tutorialpage/Panel_Page3/Button_Ok
wait 2
tap Canvas/savedatapopup/Panel_Cloud/Button_Skip
wait 8
quit
SCRIPT
printf 'wait 8\nquit\n' > "$dir/again"
fail() { echo "$1:"; cat "$dir/out"; exit 1; }
play() {
  "$tolvex" --data-dir "$dir/client" --server "127.0.0.1:$port" --debug --quiet \
    --script "$dir/$1" > "$dir/out" 2>&1 || fail "$1"
  grep -q "On_S_SendVersion_C success." "$dir/out" && ! grep -q "ERROR" "$dir/out" || fail "$1"
}
play first
grep -q "Client successfully set name!" "$dir/out" && grep -q "^=== MainMenu " "$dir/out" || fail "first"
play again
grep -q "^=== MainMenu " "$dir/out" && ! grep -q "SCENE_TUTORIAL" "$dir/out" || fail "again"
