namespace demo { int unused = 0; }
