/* The shared library is the exporter archive linked whole; this unit only gives it a source. */
typedef int exporter_module_entry;
