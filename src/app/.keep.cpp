// Keeps the module's library non-empty while it has no sources of its own.
