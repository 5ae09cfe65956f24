#!/usr/bin/env bash
# Starts the game in a real window as a veteran and, in the war room and then in a battle, gives the window one shape
# after another. After each, the picture must fill the window and a click must land on what the window shows there.
# resizes.sh BUILD_FOLDER, on an X display of its own at least 3440 x 1920.
# shellcheck source=tests/window/real-window.sh
source "$(dirname "$0")/real-window.sh"

shapes=(1024x768 2400x1080 1080x1920 1366x768 3440x1440 1200x1200 1280x800 2560x1080 1920x1080)
levels_won=3
"$build/bin/tessarind-drive" - --veteran $levels_won --saves "$scratch/saves/Kelvorn/Tessarind" <<<"wait 1" >/dev/null

# The same game without a display tells where the controls lie in a window of a shape.
to_war_room='wait 8000
press profile0
until ScreenLoaded
wait 3000
press next
until ScreenLoaded
wait 3000'
into_battle="$to_war_room
press next
reach Play
wait 3000"
listing() { # SHAPE SCRIPT
    "$build/bin/tessarind-drive" - --size "$1" --veteran $levels_won <<<"$2"
}
# rect_of NAME [INDEX] LISTING: left top right bottom; place_of: the free point.
rect_of() { sed -n "s/^[^ ]*\.$1 ${2:-0} at .* in //p" <<<"$3" | head -1; }
place_of() { sed -n "s/^[^ ]*\.$1 ${2:-0} at \(.*\) in .*/\1/p" <<<"$3" | head -1; }

cd /
XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/bin/tessarind" &
game=$!
window=$(window_of_game)

click() { # X Y
    kill -0 "$game"
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
shot() { # NAME
    python3 "$here/grab.py" "$window" "$scratch/$1.png"
}
reshape() { # SHAPE
    # Wholly on the screen, or it cannot be read.
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" "${1%x*}" "${1#*x}"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [[ ${WIDTH}x$HEIGHT != "$1" ]]; then
        echo "The window took the size ${WIDTH}x$HEIGHT for $1" >&2
        return 1
    fi
    sleep 2
}
# The share of the rectangle, where the game without a display has a control, that changed between two pictures
# must lie between LEAST and MOST.
expect_change() { # BEFORE AFTER RECT WHAT LEAST MOST
    local share
    # shellcheck disable=SC2086
    share=$(python3 "$here/grab.py" differs "$scratch/$1.png" "$scratch/$2.png" $3)
    echo "$4: $share of its rectangle changed"
    if ! awk -v s="$share" -v least="$5" -v most="$6" 'BEGIN { exit !(s >= least && s <= most) }'; then
        echo "$4: not between $5 and $6" >&2
        return 1
    fi
}

# To the war room, in the first shape.
reshape "${shapes[0]}"
sleep 8
# shellcheck disable=SC2046
click $(place_of profile0 0 "$(listing "${shapes[0]}" 'wait 8000
controls')")
sleep 6
# shellcheck disable=SC2046
click $(place_of next 0 "$(listing "${shapes[0]}" "$to_war_room
controls")")
sleep 8

# In the war room, a click on a squad's card marks it with brackets.
card=0
for shape in "${shapes[@]}"; do
    reshape "$shape"
    shot "war-$shape"
    controls=$(listing "$shape" "$to_war_room
controls")
    card=$(((card + 1) % 4))
    # shellcheck disable=SC2046
    click $(place_of unitTouch $card "$controls")
    sleep 1.5
    shot "war-$shape-chosen"
    # Brackets round the card clicked, and no change at a card that was neither chosen before nor now.
    expect_change "war-$shape" "war-$shape-chosen" "$(rect_of unitTouch $card "$controls")" "card $card at $shape" 0.2 1
    expect_change "war-$shape" "war-$shape-chosen" "$(rect_of unitTouch $(((card + 2) % 4)) "$controls")" \
        "card $(((card + 2) % 4)) at $shape" 0 0.02
done

# In a battle, the pause button opens the pause menu and its resume button closes it.
# shellcheck disable=SC2046
click $(place_of next 0 "$(listing "${shapes[-1]}" "$to_war_room
controls")")
sleep 12
for shape in "${shapes[@]}"; do
    reshape "$shape"
    shot "battle-$shape"
    controls=$(listing "$shape" "$into_battle
controls
press pauset
wait 1000
controls")
    # shellcheck disable=SC2046
    click $(place_of pauset 0 "$controls")
    sleep 1.5
    shot "battle-$shape-paused"
    expect_change "battle-$shape" "battle-$shape-paused" "$(rect_of resumeTouch 0 "$controls")" "pause at $shape" 0.8 1
    # shellcheck disable=SC2046
    click $(place_of resumeTouch 0 "$controls")
    sleep 1.5
    shot "battle-$shape-resumed"
    expect_change "battle-$shape-paused" "battle-$shape-resumed" "$(rect_of resumeTouch 0 "$controls")" \
        "resume at $shape" 0.8 1
done

if [[ -n ${KEEP_SHOTS:-} ]]; then
    cp "$scratch"/*.png "$KEEP_SHOTS"
fi
kill -TERM "$game"
wait "$game"
game=
