package org.tolvane;

/** Leaves the base activity without openURL. */
public class Browser {}
