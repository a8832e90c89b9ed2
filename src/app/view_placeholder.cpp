// Placeholder so the view library has a source until the view is built.
