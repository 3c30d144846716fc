# The draws and the ring every script of the scene shares.
extends Reference

const RADIUS := 20.0
const LAP_SECONDS := 10.0

static func random_point() -> Vector3:
	return Vector3(rand_range(-25, 25), rand_range(-25, 25), rand_range(-25, 25))

static func at(seconds: float) -> Vector3:
	var a := 2.0 * PI * seconds / LAP_SECONDS
	return Vector3(RADIUS * cos(a), 0.0, RADIUS * sin(a))
