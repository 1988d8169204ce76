"""Turns the text sources under assets/ into the packs that the game opens."""
