/* The shared library is the exporter archive linked whole; this unit only gives it a source. */
