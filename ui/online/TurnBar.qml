import QtQuick
import Koz

// What is left of a turn. It shows only while it runs, and turns red towards the end.
Bar {
    height: 5
    opacity: value > 0 ? 1 : 0
    color: "#CC020B07"
    fill: value < 0.28 ? Theme.alarm : Theme.gold
}
