"""The building blocks the UI template generators share: rect transforms, nodes, images, texts and
labels in the scene-tree form the game's template loader reads, and a writer for one folder.
"""
import os

import genlib

FRAME = "Test/Sprites/frame"
INK = "#2a2030"
GOLD = "#f4b860"


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchorMax=None, pivot=(0.5, 0.5)):
    return {"component": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchorMax or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect(anchor=(0, 0), anchorMax=(1, 1))


def node(name, comps=None, children=None, active=True, r=None):
    """r: its rect transform (None: filling its parent; False: none, for an object outside the UI)."""
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = ([r or full()] if r is not False else []) + (comps or [])
    if children:
        n["children"] = children
    return n


def image(color="#ffffff", sprite=FRAME, raycast=False, sliced=True):
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if sliced:
            c["type"] = 1
    return c


def text(t="", size=40, color=INK, align=4):
    return {"component": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def label(name, size, pos, t="", fs=40, color=INK, align=4, anchor=(0.5, 0.5), active=True):
    return node(name, [text(t, fs, color, align)], r=rect(size, pos, anchor), active=active)


def animator(controller="Controllers/UI/View"):
    return {"component": "Animator", "runtimeAnimatorController": controller}


class Folder:
    """Writes templates as <folder>/<name>.json."""

    def __init__(self, *parts):
        self.path = genlib.out_path(*parts)

    def write(self, name, root):
        genlib.write_json(os.path.join(self.path, name + ".json"), root)

    def component(self, name, comp, r=None):
        """A template that is one node carrying one component."""
        self.write(name, node(name, [comp], r=r))
