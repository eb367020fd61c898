// Thin layer over Qt 6 in place of the original desktop platform.
