// The shell library; its services arrive with the start-up and window code.
