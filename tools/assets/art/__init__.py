"""The drawing code of make_assets.py, one module per kind of picture."""
