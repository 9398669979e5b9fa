#!/bin/sh
# A release client refuses to start in any debug scene: none is in its scene table.
client="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for scene in DebugMenu TestNetwork AssetBundleViewer DebugRaidBossBattle DebugArenaBattle QuestDataPrefabExporter \
    MonsterViewer MapViewer QuestMapViewer QuestRTViewer AvatarViewer TestAvatarModel BattleViewDebug; do
    out=$(HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        "$client" --headless --fixed-dt --frames 1 --scene "$scene" 2>&1)
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "the release client started in $scene"
        exit 1
    fi
    case "$out" in
        *"scene '$scene' is not registered"*) ;;
        *) echo "$scene: unexpected failure: $out"; exit 1 ;;
    esac
done
echo "no debug scene"
