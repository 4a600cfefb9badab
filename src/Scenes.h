#pragma once

/// Tells the scene switcher how each scene's page is made.
void registerScenes();
