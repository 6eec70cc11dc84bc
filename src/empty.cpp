// Keeps every library buildable while one of its folders is still empty.
