"""Derives the world map's landscape and places from its Tiled map and its dressing file."""
