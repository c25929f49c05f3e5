// Which lamp a vertex of a vehicle belongs to: Mesh::extras.y is the channel / 15.
const float kTail = 1.0, kBrake = 2.0, kReverse = 3.0, kLowBeam = 4.0, kHighBeam = 5.0, kFog = 6.0, kDaytime = 7.0;
const float kBlinkLeft = 8.0, kBlinkRight = 9.0;

const vec3 kRed = vec3(1.0, 0.09, 0.06), kWarm = vec3(1.0, 0.95, 0.82), kCool = vec3(0.92, 0.96, 1.0);
const vec3 kAmber = vec3(1.0, 0.36, 0.03);

float Is(float channel) { return step(abs(vExtras.y * 15.0 - channel), 0.5); }
