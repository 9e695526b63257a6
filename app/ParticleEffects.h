#pragma once

// Lets the object pool's particle watch see the render facility's particle systems: an object with a
// ParticleSystem gets an effect adapter the first time it is watched.
void InstallParticleEffects();
