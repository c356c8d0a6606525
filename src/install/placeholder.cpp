// The installer: its run state and flow live beside this file.
