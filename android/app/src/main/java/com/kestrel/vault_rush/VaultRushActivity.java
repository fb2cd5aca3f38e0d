package com.kestrel.vault_rush;

import org.libsdl.app.SDLActivity;

/** The game's activity: SDL's own, loading the game's native library and the SDL libraries it links. */
public class VaultRushActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
