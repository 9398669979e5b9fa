#!/usr/bin/env python3
"""Writes the content of the development build's battle view set-up: the animation controller of
its camera (content/Controllers/Debug/BattleViewCamera), a resting state and the four selection
camera flights, each played once from the resting pose.
Deterministic; standard library only. Run from anywhere: python3 tools/templates/debug_templates.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import genlib

genlib.out_root(__doc__)
CONTROLLERS = genlib.out_path("content", "Controllers", "Debug")

# The camera's resting pose: behind the monsters' row, looking at them slightly from above.
REST_POSITION = (0.0, 2.0, -10.0)
REST_ROTATION = (7.5, 0.0, 0.0)
FLIGHT_SECONDS = 1.0

# Where each flight ends: (position, rotation), still facing the middle of the row.
FLIGHTS = [
    ((-4.0, 2.0, -9.0), (7.5, 24.0, 0.0)),   # round to the left
    ((4.0, 2.0, -9.0), (7.5, -24.0, 0.0)),   # round to the right
    ((0.0, 5.0, -9.0), (25.5, 0.0, 0.0)),    # up above the row
    ((0.0, 1.4, -6.0), (6.5, 0.0, 0.0)),     # close in
]


def flight(name, end):
    position, rotation = end
    curves = []
    for prop, start, stop in [("position", REST_POSITION, position), ("rotation", REST_ROTATION, rotation)]:
        for axis, a, b in zip("xyz", start, stop):
            curves.append({"path": "", "property": "%s.%s" % (prop, axis),
                           "keys": [[0, a], [FLIGHT_SECONDS / 2, (a + b) / 2], [FLIGHT_SECONDS, b]]})
    return {"name": name, "length": FLIGHT_SECONDS, "curves": curves}


states = [{"name": "Rest", "length": 1.0, "loop": True, "curves": []}]
states += [flight("BattleSelectCameraAnimation_%d" % (i + 1), end) for i, end in enumerate(FLIGHTS)]
genlib.write_json(os.path.join(CONTROLLERS, "BattleViewCamera.json"),
                  {"layers": [{"name": "Base Layer", "defaultState": "Rest", "states": states}]})
