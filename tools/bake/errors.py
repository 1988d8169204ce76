"""The one kind of failure that the bake reports to a content author."""


class BakeError(Exception):
    """A fault in a source. `place` is a line number, "line:column", or a path inside the file."""

    def __init__(self, file, message, place=None):
        where = f"{file}" if place is None else f"{file}:{place}"
        super().__init__(f"{where}: error: {message}")
        self._arguments = (file, str(message), place)

    def __reduce__(self):
        """Lets the error travel back from a worker process."""
        return BakeError, self._arguments
