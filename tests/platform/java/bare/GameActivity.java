package org.tolvane;

/** A host activity with none of the methods. */
public class GameActivity {}
