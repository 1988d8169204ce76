"""Derives a room's picture from its map, so that the picture and the rules cannot disagree.

Positions are the game's: one unit to a cell, (0, 0) the centre of the bottom left cell, y upward.
"""
