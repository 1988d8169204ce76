"""Turns scores and recipes into Ogg Vorbis clips."""
