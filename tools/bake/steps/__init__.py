"""One module for each kind of content; pipeline.STEPS lists them."""
